#include "engine/TextTokens.h"

#include <gtest/gtest.h>

#include "engine/FileReader.h"
#include "tests/support/BaseFolder.h"

namespace {

// result is the tokeniser's return: 0 when the delimiter was found, 1 when the input ran out
// first.
struct IntCase {
  std::string text;
  char delimiter;
  int value;
  int result;
};

TEST(TextTokens, ReadIntToken) {
  const IntCase cases[] = {
      {"500;\r\n", ';', 500, 0},
      {"500;", ';', 500, 1},  // the file's last byte is never examined
      {"-12,\r\n", ',', -12, 0},
      {"1-2;\r\n", ';', -12, 0},  // '-' anywhere marks the token
      {"a1b2;\r\n", ';', 12, 0},
      {"10 // note ; more\r\n20;\r\n", ';', 10, 0},  // the delimiter ends it even in a comment
      {"1 // x\n2\r\n3;\r\n", ';', 13, 0},           // only CR LF ends a line comment
      {"1/*2*/3;\r\n", ';', 13, 0},
      {"/*/ 4;\r\n", ';', 4, 0},  // "/*/" opens and closes at once
      {"7 /* never closed\r\n", ';', 7, 1},
      {"", ';', 0, 1},
      {"x", ';', 0, 1},
      {"4294967297;\r\n", ';', 1, 0},  // 32-bit arithmetic wraps
  };
  for (const IntCase& c : cases) {
    MemoryByteSource source(c.text.data(), c.text.size());
    // The -99 start shows that value is always overwritten, even with 0 for an empty input.
    int value = -99;
    EXPECT_EQ(ReadIntToken(source, value, c.delimiter), c.result) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

struct StringCase {
  std::string text;
  char delimiter;
  bool quoted;
  std::string value;
  int result;
};

TEST(TextTokens, ReadStringToken) {
  const StringCase cases[] = {
      {"face left\r\n;\r\n", ';', false, "faceleft", 0},
      {"a/b;\r\n", ';', false, "a/b", 0},
      {"a//x\r\nb;\r\n", ';', false, "ab", 0},
      {"a/*;*/b;\r\n", ';', false, "ab", 0},  // a delimiter inside a comment is text of the comment
      {"a\rb\nc;\r\n", ';', false, "a\rb\nc", 0},
      {"\t x ;", ';', false, "x", 1},
      {" \"a b.ogg\" ,\r\n", ',', true, "ab.ogg", 0},
      {"\"a,b\",\r\n", ',', true, "a,b", 0},  // a delimiter between the quotes is kept
      {"x\"c//d\"y // \"no\"\r\n,\r\n", ',', true, "c//d", 0},
      {"", ',', true, "", 1},
  };
  for (const StringCase& c : cases) {
    MemoryByteSource source(c.text.data(), c.text.size());
    // "old" shows that the string is always replaced, even with an empty one when nothing is read.
    std::string value = "old";
    EXPECT_EQ(ReadStringToken(source, value, c.delimiter, c.quoted), c.result) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// The sign comes before the padding, -5 becomes "-005", and a number longer than the width is kept
// whole.
TEST(TextTokens, FormatZeroPadded) {
  EXPECT_EQ(FormatZeroPadded(7, 4), "0007");
  EXPECT_EQ(FormatZeroPadded(12345, 4), "12345");
  EXPECT_EQ(FormatZeroPadded(0, 3), "000");
  EXPECT_EQ(FormatZeroPadded(0, 0), "0");
  EXPECT_EQ(FormatZeroPadded(-5, 3), "-005");
}

// Each record is read as name, start, end, in that order; the leading line comment is skipped, and
// a fourth ReadString finds no more data and returns 1.
TEST(TextTokens, FileReaderReadsRecordsInTurn) {
  BaseFolder folder;
  folder.Write("Music\\List.mdl", "// tracks\r\n\"a.ogg\", 100, 200;\r\n\"b.ogg\", -1, 5;\r\n");
  FileReader reader;
  ASSERT_EQ(reader.Open("Music\\List.mdl"), 0);
  std::string name;
  int start = 0, end = 0;
  EXPECT_EQ(reader.ReadString(name, ',', true), 0);
  EXPECT_EQ(reader.ReadInt(start, ','), 0);
  EXPECT_EQ(reader.ReadInt(end, ';'), 0);
  EXPECT_EQ(name + " " + std::to_string(start) + " " + std::to_string(end), "a.ogg 100 200");
  EXPECT_EQ(reader.ReadString(name, ',', true), 0);
  EXPECT_EQ(reader.ReadInt(start, ','), 0);
  EXPECT_EQ(reader.ReadInt(end, ';'), 0);
  EXPECT_EQ(name + " " + std::to_string(start) + " " + std::to_string(end), "b.ogg -1 5");
  EXPECT_EQ(reader.ReadString(name, ',', true), 1);

  // A reader that was never opened fails with 1 and still sets the value to 0.
  FileReader closed;
  int value = 5;
  EXPECT_EQ(closed.ReadInt(value, ';'), 1);
  EXPECT_EQ(value, 0);
}

}  // namespace
