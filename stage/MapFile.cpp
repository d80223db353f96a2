/*
 * Checks a map file's magic, sides and size, and on success fills the view with the sides, the
 * codes and a pointer into the given bytes, without copying them.
 */
#include "stage/MapFile.h"

#include <cstring>

bool ReadMapFile(const std::uint8_t* bytes, std::size_t size, MapFileView& view) {
  if (bytes == nullptr || size < MapFileView::kHeaderSize || std::memcmp(bytes, "QDVM", 4) != 0) return false;
  const int width = bytes[4] | (bytes[5] << 8);
  const int height = bytes[6] | (bytes[7] << 8);
  if (width > MapFileView::kMaxSide || height > MapFileView::kMaxSide) return false;
  const std::size_t cellBytes = 2 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Here size is at least the header size, so the subtraction cannot wrap.
  if (size - MapFileView::kHeaderSize < cellBytes) return false;
  view.width = width;
  view.height = height;
  view.sceneKind = bytes[8];
  view.musicCode = bytes[9];
  view.cells = bytes + MapFileView::kHeaderSize;
  return true;
}
