/*
 * Adapts BmpFormat's parsing to the DibReader calls. Each method reads the header afresh with
 * ReadBmpHeader from the bytes it is given, so nothing is kept between calls. Image sizes the two
 * blocks with PlanBmpImage, allocates them and fills them with FillBmpImage.
 */
#include "plugins/bitmap/BmpReader.h"

#include <cstring>

#include "plugins/bitmap/BmpFormat.h"

// InfoHeader copies exactly kInfoHeaderSize bytes into the caller's struct, so the struct must be
// that size.
static_assert(sizeof(BITMAPINFOHEADER) == kInfoHeaderSize, "BITMAPINFOHEADER is 40 bytes");

int BmpReader::Accept(const std::uint8_t* bytes, std::uint32_t size, const char*) {
  BmpHeader header;
  ReadBmpHeader(bytes, size, header);
  return header.kind;
}

bool BmpReader::InfoHeader(const std::uint8_t* bytes, std::uint32_t size, BITMAPINFOHEADER* header) {
  BmpHeader read;
  if (!ReadBmpHeader(bytes, size, read)) return false;
  std::memcpy(header, read.infoHeader, kInfoHeaderSize);
  return true;
}

bool BmpReader::Image(const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info) {
  BmpHeader header;
  BmpImageLayout layout;
  if (!ReadBmpHeader(bytes, size, header) || !PlanBmpImage(bytes, size, header, layout)) return false;
  // LPTR blocks come zero-filled, which FillBmpImage relies on.
  HLOCAL infoBlock = LocalAlloc(LPTR, layout.infoSize);
  HLOCAL bitsBlock = LocalAlloc(LPTR, layout.imageSize);
  // If only one allocation succeeded, it is freed so that a false answer leaves nothing behind.
  if (!infoBlock || !bitsBlock) {
    if (infoBlock) LocalFree(infoBlock);
    if (bitsBlock) LocalFree(bitsBlock);
    return false;
  }
  FillBmpImage(bytes, size, header, layout, static_cast<std::uint8_t*>(infoBlock),
               static_cast<std::uint8_t*>(bitsBlock));
  *info = infoBlock;
  *bits = bitsBlock;
  return true;
}
