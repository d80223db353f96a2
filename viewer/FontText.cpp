/*
 * Builds the viewer's default font and converts a FontFields to and from its ini text.
 * FontFieldsToText prints the thirteen numbers and then the face. FontFieldsFromText splits into
 * at most 14 pieces so that commas stay in the face, and it writes the target only after every
 * check passes.
 */
#include "viewer/FontText.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "viewer/util/Cp932.h"
#include "viewer/util/TextUtil.h"

FontFields DefaultFontFields(const char* faceName) {
  FontFields font;
  font.height = -12;
  font.weight = 400;
  font.charSet = 128;
  font.outPrecision = 3;
  font.clipPrecision = 2;
  font.quality = 1;
  font.pitchAndFamily = 0x31;
  CopyText(font.faceName, faceName);
  return font;
}

std::string FontFieldsToText(const FontFields& f) {
  // One byte longer than faceName and zeroed, so a face filling all 32 bytes still ends in a NUL.
  char face[sizeof f.faceName + 1] = {};
  std::memcpy(face, f.faceName, sizeof f.faceName);
  char text[160];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,%s", static_cast<int>(f.height),
                static_cast<int>(f.width), static_cast<int>(f.escapement), static_cast<int>(f.orientation),
                static_cast<int>(f.weight), f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision,
                f.clipPrecision, f.quality, f.pitchAndFamily, face);
  return text;
}

bool FontFieldsFromText(const char* text, FontFields& font) {
  std::vector<std::string> pieces;
  SplitText(text, pieces, ',', 14);
  if (pieces.size() != 14 || pieces[13].size() >= sizeof font.faceName) return false;
  std::int64_t n[13];
  // The numbers are read as 64-bit values; the casts below keep only the low bits, so 300 in a
  // byte field reads back as 44.
  for (int i = 0; i < 13; ++i) n[i] = ParseInt64(pieces[i].c_str(), false);
  FontFields read;
  std::int32_t* numbers[] = {&read.height, &read.width, &read.escapement, &read.orientation, &read.weight};
  for (int i = 0; i < 5; ++i) *numbers[i] = static_cast<std::int32_t>(n[i]);
  std::uint8_t* bytes[] = {&read.italic,       &read.underline,     &read.strikeOut, &read.charSet,
                           &read.outPrecision, &read.clipPrecision, &read.quality,   &read.pitchAndFamily};
  for (int i = 0; i < 8; ++i) *bytes[i] = static_cast<std::uint8_t>(n[5 + i]);
  // The size check above leaves room for the NUL copied here.
  std::memcpy(read.faceName, pieces[13].c_str(), pieces[13].size() + 1);
  font = read;
  return true;
}
