// CP932 stepping, path parts and text helpers. 表 is 0x95 0x5C and ソ is
// 0x83 0x5C: double-byte characters whose trail byte is '\'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/util/Cp932.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

using Pieces = std::vector<std::string>;

// Every other case in this file depends on the source literals being CP932 bytes, so this one
// fails first if they are not.
TEST(Cp932, JapaneseLiteralsAreCp932Bytes) {
  EXPECT_STREQ("表", "\x95\\");
  EXPECT_STREQ("ソ", "\x83\\");
}

// NextChar steps two bytes over a lead byte, but only one when a NUL follows it, so it never
// passes the terminator. CharCode joins the lead and trail bytes as lead*256+trail, giving 0x955C.
// CharKindAt reports 1 for a lead byte and 2 for a trail byte.
TEST(Cp932, StepsCodesAndKinds) {
  const char* text = "a表b";
  EXPECT_EQ(NextChar(text), text + 1);
  EXPECT_EQ(NextChar(text + 1), text + 3);
  EXPECT_EQ(NextChar(text + 4), text + 4);  // at the NUL
  EXPECT_EQ(NextChar("\x95"), &"\x95"[1]);  // lead byte before the NUL
  EXPECT_EQ(CharCode(text + 1), 0x955Cu);
  EXPECT_EQ(CharCode("\x95"), 0x95u);
  const int kinds[] = {0, 1, 2, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(CharKindAt(text, i), kinds[i]) << i;
  EXPECT_EQ(CharKindAt("\x95\x7F", 1), 0);  // 0x7F is no trail byte
  EXPECT_EQ(CharKindAt("\x95\x30", 1), 0);
}

// The destination size comes from the array and the copied byte count is returned. A double-byte
// character that will not fit together with the NUL is dropped whole. A one-byte buffer gets only
// the NUL.
TEST(Cp932, CopyTextNeverSplitsACharacter) {
  char small[4] = "zzz";
  EXPECT_EQ(CopyText(small, "ab表"), 2u);  // 表 would need bytes 2 and 3
  EXPECT_STREQ(small, "ab");
  char exact[5];
  EXPECT_EQ(CopyText(exact, "ab表"), 4u);
  EXPECT_STREQ(exact, "ab表");
  char one[1] = {'x'};
  EXPECT_EQ(CopyText(one, "abc"), 0u);
  EXPECT_EQ(one[0], '\0');
}

// Both '\' and '/' separate directories, but a double-byte trail '\' does not. The extension
// starts after the last dot of the name only, so "dir.v2" does not count. A root path's directory
// loses its '\', leaving "C:". ".ini" has an empty bare name, and "name." keeps its dot.
TEST(PathText, Parts) {
  struct Case {
    const char* path;
    const char* name;
    const char* extension;
    const char* directory;
    const char* bareName;
  };
  const Case cases[] = {
      {"C:\\data\\x.rpy", "x.rpy", "rpy", "C:\\data", "x"},
      {"C:\\表\\a.txt", "a.txt", "txt", "C:\\表", "a"},
      {"C:\\a\\表", "表", "", "C:\\a", "表"},
      {"C:\\ソ", "ソ", "", "C:", "ソ"},
      {"C:\\data\\", "", "", "C:\\data", ""},
      {"C:\\", "", "", "C:", ""},
      {"x.txt", "x.txt", "txt", "", "x"},
      {"", "", "", "", ""},
      {"C:\\dir.v2\\file", "file", "", "C:\\dir.v2", "file"},
      {"d/a.tar.gz", "a.tar.gz", "gz", "d", "a.tar"},
      {".ini", ".ini", "ini", "", ""},
      {"name.", "name.", "", "", "name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_STREQ(PathFileName(c.path), c.name);
    EXPECT_STREQ(PathExtension(c.path), c.extension);
    EXPECT_EQ(PathDirectory(c.path), c.directory);
    EXPECT_EQ(FileNameOf(c.path, false), c.bareName);
    EXPECT_EQ(FileNameOf(c.path, true), c.name);
  }
  // A drive needs an ASCII letter followed by ':'.
  EXPECT_TRUE(HasDriveLetter("z:"));
  EXPECT_FALSE(HasDriveLetter("1:\\x"));
  EXPECT_FALSE(HasDriveLetter("C"));
  // A '\' is added only when the directory does not already end in a real one.
  EXPECT_EQ(JoinPath("C:\\p", "a.zpx"), "C:\\p\\a.zpx");
  EXPECT_EQ(JoinPath("C:\\", "a.zpx"), "C:\\a.zpx");
  EXPECT_EQ(JoinPath("C:\\ソ", "a"), "C:\\ソ\\a");  // the trail '\' ends nothing
}

// The buffer holds 8 bytes. "abcd5," uses 6, so only "X" of "XYZ" fits before the NUL. CutTail
// removes n bytes only when the text is longer than n: 7 becomes 5, and then 5 stays 5.
TEST(TextUtil, AppendCutAndTrimStayInsideTheBuffer) {
  char text[8] = "ab";
  AppendText(text, "cd");
  AppendFormat(text, sizeof text, "%d,", 5);
  EXPECT_STREQ(text, "abcd5,");
  AppendFormat(text, sizeof text, "%s", "XYZ");
  EXPECT_STREQ(text, "abcd5,X");  // cut to the 8 bytes with the NUL
  CutTail(text, 2);
  EXPECT_STREQ(text, "abcd5");
  CutTail(text, 5);  // not longer than 5: kept
  EXPECT_STREQ(text, "abcd5");
  char blanks[] = "abc   ";
  TrimTrailingBlanks(blanks);
  EXPECT_STREQ(blanks, "abc");
}

// Empty pieces are dropped. A positive maxCount above 1 caps the piece count, and the last piece
// keeps the rest with its separators. In "a,b,," the cap leaves "b" with no trailing separators. A
// count of 0 or 1 means no cap.
TEST(TextUtil, SplitText) {
  struct Case {
    const char* text;
    char separator;
    int maxCount;
    Pieces pieces;
  };
  const Case cases[] = {
      {"lzh;lha", ';', 0, {"lzh", "lha"}},
      {";a;;b;", ';', 0, {"a", "b"}},
      {"", ';', 0, {}},
      {"a,b,c", ',', 2, {"a", "b,c"}},
      {"a,b,c", ',', 0, {"a", "b", "c"}},
      {"a,b,c", ',', 1, {"a", "b", "c"}},
      {"C:\\x.zip/dir/f.txt", '/', 2, {"C:\\x.zip", "dir/f.txt"}},
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,Face, Name",
       ',',
       14,
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "Face, Name"}},
      {"a,b,,", ',', 2, {"a", "b"}},
      {"表\\x", '\\', 0, {"表", "x"}},  // the trail byte of 表 does not split
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The stale entry checks that each split replaces the vector instead of appending to it.
    Pieces pieces{"stale"};
    SplitText(c.text, pieces, c.separator, c.maxCount);
    EXPECT_EQ(pieces, c.pieces);
  }
}

// Only CRLF ends a line, so a bare LF stays inside "a\nb". A trailing CRLF yields an empty last
// line, and empty text yields one empty line.
TEST(TextUtil, SplitLinesAndArgs) {
  Pieces pieces;
  SplitLines("a\r\nb\r\n", pieces);
  EXPECT_EQ(pieces, (Pieces{"a", "b", ""}));
  SplitLines("a\nb\r\nc", pieces);
  EXPECT_EQ(pieces, (Pieces{"a\nb", "c"}));
  SplitLines("", pieces);
  EXPECT_EQ(pieces, (Pieces{""}));
  // By size: NULs are kept inside their lines.
  SplitLines("a\0b\nc\r\n\0", 8, pieces);
  EXPECT_EQ(pieces, (Pieces{std::string("a\0b\nc", 5), std::string(1, '\0')}));
  SplitLines("a\0\nb", 4, pieces);
  EXPECT_EQ(pieces, (Pieces{std::string("a\0", 2), "b"}));

  // Quotes group blanks into one argument and are removed. A pair with nothing between gives an
  // empty argument, while an unclosed quote keeps its quote. Runs of spaces and tabs separate
  // arguments.
  EXPECT_EQ(SplitArgs("\"C:\\My Files\\a.rpy\" -x", pieces), 2);
  EXPECT_EQ(pieces, (Pieces{"C:\\My Files\\a.rpy", "-x"}));
  EXPECT_EQ(SplitArgs(" a\t\tb \"\" \"c", pieces), 4);
  EXPECT_EQ(pieces, (Pieces{"a", "b", "", "\"c"}));
  EXPECT_EQ(SplitArgs("", pieces), 0);
}

// With commas allowed, "-1,234" reads -1234; without them the parse stops at the comma. The value
// wraps modulo 2^64, so 2^64+1 reads 1.
TEST(TextUtil, NumberParsingAndFormatting) {
  EXPECT_EQ(ParseInt64("  -1,234", true), -1234);
  EXPECT_EQ(ParseInt64("  -1,234", false), -1);
  EXPECT_EQ(ParseInt64("+42x", false), 42);
  EXPECT_EQ(ParseInt64("abc", false), 0);
  EXPECT_EQ(ParseInt64("18446744073709551617", false), 1);  // wraps
  // At most 8 characters are read, leading blanks included. Three blanks leave room for 5 digits,
  // giving 0x1A2B3, and eight blanks leave none, giving 0. With true, the inner blank in "ff ff"
  // is skipped.
  EXPECT_EQ(ParseHex8("   1A2B3C4D", false), 0x1A2B3u);
  EXPECT_EQ(ParseHex8("ff ff", false), 0xFFu);
  EXPECT_EQ(ParseHex8("ff ff", true), 0xFFFFu);
  EXPECT_EQ(ParseHex8("123456789", false), 0x12345678u);
  EXPECT_EQ(ParseHex8("        1", false), 0u);

  char buffer[kUInt64TextSize];
  EXPECT_STREQ(FormatUInt64(buffer, 1000, true), "1,000");
  EXPECT_STREQ(FormatUInt64(buffer, 999, true), "999");
  EXPECT_STREQ(FormatUInt64(buffer, 0, true), "0");
  EXPECT_STREQ(FormatUInt64(buffer, 1234567, false), "1234567");
  EXPECT_STREQ(FormatUInt64(buffer, UINT64_MAX, true), "18,446,744,073,709,551,615");
}

// Case folding touches only single-byte letters. A trail byte that looks like 'a' is neither
// upper-cased nor matched against 'A', and differing lengths never match.
TEST(TextUtil, CaseHelpersLeaveDoubleByteCharactersAlone) {
  // 0x83 0x61 is a katakana whose trail byte is the letter 'a'.
  EXPECT_EQ(ToUpperText("ab\x83\x61z"), "AB\x83\x61Z");
  EXPECT_TRUE(SameTextIgnoringCase("C:\\Dir\\A.zpx", "c:\\dir\\a.ZPX"));
  EXPECT_FALSE(SameTextIgnoringCase("\x83\x61", "\x83\x41"));
  EXPECT_FALSE(SameTextIgnoringCase("ab", "abc"));
}
