#pragma once
// Reading Windows BMP files into the two blocks GDI draws from: the
// BITMAPINFO (header, then masks or colour table) and the pixel rows. No
// Windows header here, so the tests and fuzzers reach it on every host.
#include <cstddef>
#include <cstdint>

constexpr std::size_t kBmpHeadSize = 54;     // file header and info header
constexpr std::size_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER

struct BmpHeader {
  int kind = 0;  // 1 info header (8/16/24/32 bits), 2 core header (8/24 bits), 0 not taken
  std::uint8_t infoHeader[kInfoHeaderSize] = {};  // as the file has it, or built from a core header
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative for a top-down picture
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t bitsOffset = 0;
};

// Reads the headers from at least kBmpHeadSize bytes; false (kind 0) for
// anything else, or a width <= 0 or height of 0.
bool ReadBmpHeader(const std::uint8_t* bytes, std::size_t size, BmpHeader& header);

struct BmpImageLayout {
  std::uint32_t infoSize = 0;   // header, masks and colour table
  std::uint32_t imageSize = 0;  // rows of 4-byte multiples, times |height|
};

// Sizes the two blocks; false when the file holds no whole picture, or one
// GDI could not read from plain rows (compressed), so nothing is read past
// either block.
bool PlanBmpImage(const std::uint8_t* bytes, std::size_t size, const BmpHeader& header, BmpImageLayout& layout);

// Fills zero-filled blocks of the planned sizes. Colour entries past the end
// of the file stay zero.
void FillBmpImage(const std::uint8_t* bytes, std::size_t size, const BmpHeader& header, const BmpImageLayout& layout,
                  std::uint8_t* info, std::uint8_t* bits);
