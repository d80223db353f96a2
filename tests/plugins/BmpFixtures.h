#pragma once
// BMP files for the tests, written field by field independently of the
// reader under test.
#include <cstdint>
#include <string>
#include <vector>

// Rows of a 3 x 2 picture: 24 bits (12-byte rows) and 8 bits (4-byte rows).
inline std::string Rows24() {
  return std::string(
      "\x01\x02\x03\x04\x05\x06\x07\x08\x09\0\0\0"
      "\x11\x12\x13\x14\x15\x16\x17\x18\x19\0\0\0",
      24);
}
inline std::string Rows8() { return std::string("\x00\x01\x02\0\x03\x04\x05\0", 8); }

struct BmpFields {
  std::uint32_t headerSize = 40;  // 40 info header, 12 core header, others as given
  std::int32_t width = 3;
  std::int32_t height = 2;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t clrUsed = 0;
  std::string palette;            // raw colour table bytes
  std::string pixels = Rows24();  // raw rows
  std::int64_t bitsOffset = -1;   // -1: right after the palette
};

inline void PutLe(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

inline std::string MakeBmp(const BmpFields& fields) {
  std::string header;
  PutLe(header, fields.headerSize, 4);
  if (fields.headerSize == 12) {
    PutLe(header, static_cast<std::uint16_t>(fields.width), 2);
    PutLe(header, static_cast<std::uint16_t>(fields.height), 2);
    PutLe(header, 1, 2);
    PutLe(header, fields.bitCount, 2);
  } else {
    PutLe(header, static_cast<std::uint32_t>(fields.width), 4);
    PutLe(header, static_cast<std::uint32_t>(fields.height), 4);
    PutLe(header, 1, 2);
    PutLe(header, fields.bitCount, 2);
    PutLe(header, fields.compression, 4);
    PutLe(header, fields.pixels.size(), 4);
    PutLe(header, 2835, 4);
    PutLe(header, 2835, 4);
    PutLe(header, fields.clrUsed, 4);
    PutLe(header, 0, 4);
    header.resize(fields.headerSize, '\0');
  }
  std::uint64_t offset = fields.bitsOffset >= 0 ? static_cast<std::uint64_t>(fields.bitsOffset)
                                                : 14 + header.size() + fields.palette.size();
  std::string file = "BM";
  PutLe(file, 14 + header.size() + fields.palette.size() + fields.pixels.size(), 4);
  PutLe(file, 0, 4);
  PutLe(file, offset, 4);
  return file + header + fields.palette + fields.pixels;
}

// 256 colour entries of the given size, entry i holding bytes i, i+1, i+2 (, 0).
inline std::string Palette(int entrySize) {
  std::string table;
  for (int i = 0; i < 256; ++i) {
    for (int b = 0; b < 3; ++b) table += static_cast<char>(i + b);
    if (entrySize == 4) table += '\0';
  }
  return table;
}
