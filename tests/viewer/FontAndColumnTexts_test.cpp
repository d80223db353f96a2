/*
 * Checks two text forms: a font's thirteen comma-separated numbers followed by a face name that
 * may itself contain commas, and a comma list of column positions read against a column count and
 * written into a fixed char buffer. A font text that fails to parse must leave its target as it
 * was. Position lists are padded with -1 or cut to the column count, and an empty text gives the
 * order 0 to count - 1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "viewer/ColumnPositions.h"
#include "viewer/FontText.h"

TEST(FontText, DefaultFontTextAndRoundTrip) {
  FontFields font = DefaultFontFields("ＭＳ Ｐゴシック");
  std::string text = FontFieldsToText(font);
  EXPECT_EQ(text, "-12,0,0,0,400,0,0,0,128,3,2,1,49,ＭＳ Ｐゴシック");
  FontFields read;
  ASSERT_TRUE(FontFieldsFromText(text.c_str(), read));
  // memcmp compares every byte of the struct, so the parse must rebuild the whole struct, face
  // buffer included, not just the text up to the face's NUL.
  EXPECT_EQ(std::memcmp(&read, &font, sizeof font), 0);
  // Everything after the thirteenth comma is the face name, so its commas are kept.
  ASSERT_TRUE(FontFieldsFromText("-20,1,2,3,700,1,1,1,300,4,5,6,7,Face, With Comma", read));
  EXPECT_EQ(read.height, -20);
  EXPECT_EQ(read.weight, 700);
  EXPECT_EQ(read.charSet, 300 % 256);  // one-byte fields keep their low 8 bits
  EXPECT_STREQ(read.faceName, "Face, With Comma");
}

TEST(FontText, InvalidTextsLeaveTheFontAlone) {
  const char* invalid[] = {
      "-12,0,0,0,400,0,0,0,128,3,2,1,49",                                   // no face name
      "-12,0,0,0,400,0,0,,128,3,2,1,49,Face",                               // an empty field
      "-12,0,0,0,400,0,0,0,128,3,2,1,49,0123456789012345678901234567890X",  // 32-byte face
      "",
  };
  for (const char* text : invalid) {
    FontFields font = DefaultFontFields("keep");
    EXPECT_FALSE(FontFieldsFromText(text, font)) << text;
    EXPECT_STREQ(font.faceName, "keep");
  }
}

TEST(ColumnPositions, ParseAndFormat) {
  struct Case {
    const char* text;
    std::size_t columns;
    std::vector<std::int32_t> positions;
    const char* written;
  };
  // An empty entry as in "1,,2" is skipped and the missing third becomes -1; entries past the
  // column count are dropped; here "x" reads as 0.
  const Case cases[] = {
      {"2,0,1", 3, {2, 0, 1}, "2,0,1"}, {"0,-1,1", 3, {0, -1, 1}, "0,-1,1"},
      {"1", 3, {1, -1, -1}, "1,-1,-1"}, {"1,,2", 3, {1, 2, -1}, "1,2,-1"},
      {"", 4, {0, 1, 2, 3}, "0,1,2,3"}, {"x,3", 2, {0, 3}, "0,3"},
      {"0,1,2,3", 2, {0, 1}, "0,1"},    {"", 0, {}, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> positions = ParseColumnPositions(c.text, c.columns);
    EXPECT_EQ(positions, c.positions) << c.text;
    char text[512];
    FormatColumnPositions(positions, text, sizeof text);
    EXPECT_STREQ(text, c.written) << c.text;
  }
}

// 300 three-digit entries with commas need about 1200 bytes, more than the 512-byte buffer, so
// formatting must stop after a whole entry, still past 500 characters.
TEST(ColumnPositions, TooManyColumnsAreCutAtAWholeEntry) {
  std::vector<std::int32_t> positions(300);
  for (int i = 0; i < 300; ++i) positions[i] = 100 + i;
  char text[512];
  FormatColumnPositions(positions, text, sizeof text);
  std::size_t length = std::strlen(text);
  EXPECT_LT(length, sizeof text);
  EXPECT_GT(length, 500u);
  std::vector<std::int32_t> read = ParseColumnPositions(text, 300);
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_TRUE(read[i] == positions[i] || read[i] == -1) << i;
  }
  // Each entry with its comma takes four bytes, so index length / 4 - 1 names an entry lying
  // wholly within the written text.
  EXPECT_EQ(read[length / 4 - 1], positions[length / 4 - 1]);
}
