#pragma once
// The "QDVM" map file: magic, u16 width, u16 height (little-endian), scene
// kind, music code, then a block code and an object code per cell, the top
// row first. Bytes after the last cell are ignored.
#include <cstddef>
#include <cstdint>

struct MapFileView {
  static constexpr int kMaxSide = 4096;
  static constexpr std::size_t kHeaderSize = 10;

  int width = 0;
  int height = 0;
  std::uint8_t sceneKind = 0;
  std::uint8_t musicCode = 0;
  const std::uint8_t* cells = nullptr;  // into the bytes given to ReadMapFile

  // Codes of cell (column, row), row 0 at the bottom.
  std::uint8_t BlockCode(int column, int row) const { return cells[Offset(column, row)]; }
  std::uint8_t ObjectCode(int column, int row) const { return cells[Offset(column, row) + 1]; }

 private:
  std::size_t Offset(int column, int row) const {
    return 2 * (static_cast<std::size_t>(height - 1 - row) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(column));
  }
};

// True for a map: the magic, sides of at most kMaxSide and every cell
// present. Anything else is not a map (a short file is never half read).
bool ReadMapFile(const std::uint8_t* bytes, std::size_t size, MapFileView& view);
