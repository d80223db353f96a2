#pragma once
// The tiny picture format of the test Susie plug-in (tests/plugins/susie):
//   "TPIC", u16 width, u16 height, u8 depth (8: grey levels, 24: B, G, R),
//   u8 0, u16 text length, the text, then the rows from the top, each
//   width * depth / 8 bytes without padding. All little-endian.
#include <cstdint>
#include <string>

constexpr std::size_t kTinyPicHeadSize = 12;

// Prefix of the environment variables that set up each copy of the test
// Susie plug-in (tests/support/win32/ModuleSettings.h).
constexpr char kTinyPicSettings[] = "QDV_SPI_";

inline std::string MakeTinyPic(int width, int height, int depth, const std::string& text) {
  std::string file = "TPIC";
  auto put16 = [&](std::size_t value) {
    file += static_cast<char>(value & 0xFF);
    file += static_cast<char>(value >> 8 & 0xFF);
  };
  put16(static_cast<std::size_t>(width));
  put16(static_cast<std::size_t>(height));
  file += static_cast<char>(depth);
  file += '\0';
  put16(text.size());
  file += text;
  std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * (depth / 8);
  for (std::size_t i = 0; i < pixels; ++i) file += static_cast<char>(0x10 + i % 0xE0);
  return file;
}
