#pragma once
// The text form in which the viewer's ini file keeps a font: the 13 numbers
// of a LOGFONT and its face name, "%d,...,%d,%s" in LOGFONT order, the
// one-byte fields as 0 to 255. FontFields has LOGFONTA's exact layout.
#include <cstdint>
#include <string>

struct FontFields {
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  char faceName[32] = {};
};

// The viewer's default font with the given face: 12 pixels, normal weight,
// Shift-JIS.
FontFields DefaultFontFields(const char* faceName);

std::string FontFieldsToText(const FontFields& font);
// False unless the text has exactly 14 non-empty pieces and a face name of
// fewer than 32 bytes (a face name may hold ','); font is then replaced.
bool FontFieldsFromText(const char* text, FontFields& font);
