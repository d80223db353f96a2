// What the viewer knows of the archiver DLLs without loading one: which
// archiver opens a file, the command line it is given for a member, which
// member names are refused, the time texts and the version texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/ArchiverCommand.h"
#include "viewer/ArchiverTable.h"
#include "viewer/MemberTimes.h"

namespace {

TEST(ArchiverTableTest, AnExtensionPicksTheSlotsThatListIt) {
  struct Case {
    const char* path;
    std::vector<int> slots;
  } cases[] = {
      {"C:\\data\\A.ZIP", {1}},
      {"x.Lha", {0}},
      {"C:\\x.tar.gz", {2}},
      {"x.gca", {3}},
      {"x.rar", {}},  // known, but not in use
      {"C:\\dir.zip\\file", {}},
      {"x.zip.txt", {}},
      {"x.", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ArchiverSlotsFor(c.path), c.slots) << c.path;
  EXPECT_FALSE(ArchiverSlotHasExtension(-1, "lzh"));
  EXPECT_FALSE(ArchiverSlotHasExtension(4, "rar"));
  EXPECT_TRUE(ArchiverSlotHasExtension(2, "TBZ"));
  EXPECT_EQ(ArchiverPatterns(*ArchiverSlotRow(2)), "*.tar;*.tgz;*.tbz;*.gz;*.bz2");
}

TEST(ArchiverCommandTest, EachRowGetsItsOwnCommandLine) {
  struct Case {
    int slot;
    const char* archive;
    const char* member;
    const char* command;
  } cases[] = {
      {0, "C:\\in\\a.lzh", "a[1].txt", "-n1 \"C:\\in\\a.lzh\" \"a[1].txt\""},
      {1, "C:\\in\\a.zip", "dir/a[1].txt", "--i \"C:\\in\\a.zip\" \"dir/a\\[1\\].txt\""},
      // The trail byte 0x5B of a double-byte character is no bracket.
      {1, "C:\\in\\a.zip", "\x81\x5B]", "--i \"C:\\in\\a.zip\" \"\x81\x5B\\]\""},
      {2, "C:\\in\\a.tgz", "../a[1].txt", "--display-dialog=0 \"C:\\in\\a.tgz\" \"../a[1].txt\""},
      {3, "C:\\in\\a.gca", "dir\\b.txt", "ex -sx0 \"C:\\in\\a.gca\" \"C:\\temp\\\" \"dir\\b.txt\""},
  };
  for (const Case& c : cases) {
    std::string command;
    EXPECT_TRUE(ExtractCommandLine(*ArchiverSlotRow(c.slot), c.archive, c.member, "C:\\temp\\", command));
    EXPECT_EQ(command, c.command);
  }
  std::string command = "old";
  EXPECT_FALSE(ExtractCommandLine(*ArchiverSlotRow(1), "a.zip", "x\" -d \"C:\\", "", command));
  EXPECT_EQ(command, "");
  // Without a temporary folder the folder-extracting archiver is not asked.
  command = "old";
  EXPECT_FALSE(ExtractCommandLine(*ArchiverSlotRow(3), "a.gca", "b.txt", "", command));
  EXPECT_EQ(command, "");
  EXPECT_TRUE(ExtractCommandLine(*ArchiverSlotRow(1), "a.zip", "b.txt", "", command));
}

TEST(ArchiverCommandTest, NamesThatCouldChangeTheCommandOrItsTargetAreRefused) {
  struct Case {
    const char* name;
    bool inMemory;   // safe for an archiver that extracts into memory
    bool viaFolder;  // safe for one that extracts by way of a folder
  } cases[] = {
      {"ok.txt", true, true},
      {"dir/sub\\a..b.txt", true, true},
      {"\x95\x5C.txt", true, true},  // a trail byte 0x5C is no separator
      {"", false, false},
      {"a\"b.txt", false, false},
      {"tab\t.txt", false, false},
      {"line\n.txt", false, false},
      {"del\x7F.txt", false, false},
      {"../up.txt", true, false},
      {"dir\\..\\..\\up.txt", true, false},
      {"dir/..", true, false},
      {"\\abs.txt", true, false},
      {"/abs.txt", true, false},
      {"C:x.txt", true, false},
      // A mask would extract every member it matches, refused ones too.
      {"*", true, false},
      {"?", true, false},
      {"a*.txt", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSafeMemberName(c.name, false), c.inMemory) << c.name;
    EXPECT_EQ(IsSafeMemberName(c.name, true), c.viaFolder) << c.name;
  }
  EXPECT_TRUE(IsFolderEntry("dir/"));
  EXPECT_TRUE(IsFolderEntry("dir\\sub\\"));
  EXPECT_FALSE(IsFolderEntry("\x95\x5C"));
}

TEST(MemberTimesTest, TheFirstWayThatAnswersGivesTheText) {
  const std::uint16_t date = (30 << 9) | (3 << 5) | 4;
  const std::uint16_t time = (5 << 11) | (6 << 5) | 4;
  auto none = [] { return std::optional<std::string>(); };
  auto text = [](const char* t) { return [t] { return std::optional<std::string>(t); }; };
  int plainAsked = 0;
  auto counted = [&plainAsked] {
    ++plainAsked;
    return std::optional<std::string>("plain");
  };
  EXPECT_EQ(MemberTimeText(text("exact"), counted, date, time), "exact");
  // An answer that did not convert ends the chain with no text.
  EXPECT_EQ(MemberTimeText(text(""), counted, date, time), "");
  EXPECT_EQ(plainAsked, 0);
  EXPECT_EQ(MemberTimeText(none, counted, date, time), "plain");
  EXPECT_EQ(MemberTimeText(none, none, date, time), "2010/03/04 05:06:08");
  EXPECT_EQ(SecondsTimeText(0xFFFFFFFF), std::nullopt);
  // Seconds with the top bit set are after 2038, not before 1970.
  EXPECT_EQ(SecondsTimeText(0x80000000).value_or("").substr(0, 4), "2038");
}

TEST(MemberTimesTest, DosDatesAndTimesConvertWhenTheyAreValid) {
  auto dos = [](unsigned y, unsigned mo, unsigned d, unsigned h, unsigned mi, unsigned s) {
    return DosTimeText(static_cast<std::uint16_t>((y - 1980) << 9 | mo << 5 | d),
                       static_cast<std::uint16_t>(h << 11 | mi << 5 | s / 2));
  };
  EXPECT_EQ(dos(1980, 1, 1, 0, 0, 0), "1980/01/01 00:00:00");
  EXPECT_EQ(dos(2107, 12, 31, 23, 59, 58), "2107/12/31 23:59:58");
  EXPECT_EQ(dos(2000, 2, 29, 12, 0, 0), "2000/02/29 12:00:00");
  EXPECT_EQ(dos(2001, 2, 29, 12, 0, 0), "");
  EXPECT_EQ(dos(2001, 0, 1, 0, 0, 0), "");
  EXPECT_EQ(dos(2001, 13, 1, 0, 0, 0), "");
  EXPECT_EQ(dos(2001, 4, 31, 0, 0, 0), "");
  EXPECT_EQ(dos(2001, 4, 0, 0, 0, 0), "");
  EXPECT_EQ(dos(2001, 4, 1, 24, 0, 0), "");
  EXPECT_EQ(dos(2001, 4, 1, 0, 60, 0), "");
  EXPECT_EQ(DosTimeText(0, 0), "");
}

TEST(ArchiverVersionTest, VersionsAndTheDialogsLines) {
  EXPECT_EQ(ArchiverVersionText(101, true, 150), "1.01a");
  EXPECT_EQ(ArchiverVersionText(101, false, 150), "1.01");
  EXPECT_EQ(ArchiverVersionText(255, true, 99), "2.55");
  EXPECT_EQ(ArchiverVersionText(7, true, 299), "0.07b");
  EXPECT_EQ(ArchiverVersionText(0x10000 + 554, true, 0x10000 + 2600), "5.54z");  // low 16 bits only
  EXPECT_EQ(ArchiverVersionLine("UnZip32.dll", nullptr), "UnZip32.dll  -------");
  std::string version = "2.30";
  EXPECT_EQ(ArchiverVersionLine("Tar32.dll", &version), "Tar32.dll    Ver2.30");
}

}  // namespace
