#pragma once
// The DibReader of bitmap.zpx: BMP files with an info header (8, 16, 24 or 32
// bits) or a core header (8 or 24 bits). Kinds as ReadBmpHeader gives them.
#include "plugins/shared/DibReader.h"

class BmpReader : public DibReader {
 public:
  int Accept(const std::uint8_t* bytes, std::uint32_t size, const char* name) override;
  bool InfoHeader(const std::uint8_t* bytes, std::uint32_t size, BITMAPINFOHEADER* header) override;
  bool Image(const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info) override;
};
