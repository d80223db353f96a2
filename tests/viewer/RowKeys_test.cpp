// Row keys and the cells the viewer fills itself.
#include "viewer/RowKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "plugins/shared/PluginTypes.h"

namespace {

// Fixed times let each time cell be compared to a known text.
RowSource File(const std::string& path) {
  RowSource source;
  source.path = path;
  source.creationTime = "2006/03/09 12:34:56";
  source.accessTime = "2006/03/10 01:02:03";
  source.writeTime = "2006/03/11 23:59:59";
  return source;
}

// A member takes its name as path, the archive as archivePath, and its own size rather than one
// from the file system.
RowSource Member(const std::string& archive, const std::string& name, std::uint32_t size) {
  RowSource source = File(name);
  source.archivePath = archive;
  source.member = true;
  source.size = size;
  return source;
}

// Stands for the size query: plain files take their size from it, members take source.size, as
// 1,234,567 against 999 shows.
std::uint64_t SizeOfAnyFile(const char*) { return 1234567; }

// A member's full path joins archive and member with '/', its folder is the archive's folder, and
// its file name is the archive's name plus the member path; plain sizes are grouped with commas
// and a plugin cell is empty.
TEST(HostCells, PlainFilesAndArchiveMembers) {
  RowSource file = File("C:\\x\\表\\a.rpy");
  RowSource member = Member("C:\\x\\b.lzh", "replays/a.rpy", 999);
  struct Case {
    HostField field;
    const char* fileText;
    const char* memberText;
  } cases[] = {
      {FullPath, "C:\\x\\表\\a.rpy", "C:\\x\\b.lzh/replays/a.rpy"},
      {Directory, "C:\\x\\表", "C:\\x"},
      {FileName, "a.rpy", "b.lzh/replays/a.rpy"},
      {Extension, "rpy", "rpy"},
      {CreationTime, "2006/03/09 12:34:56", "2006/03/09 12:34:56"},
      {AccessTime, "2006/03/10 01:02:03", "2006/03/10 01:02:03"},
      {WriteTime, "2006/03/11 23:59:59", "2006/03/11 23:59:59"},
      {FileSize, "1,234,567", "999"},
      {kPluginCell, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HostCellText(c.field, file, SizeOfAnyFile, 511), c.fileText) << c.field;
    EXPECT_EQ(HostCellText(c.field, member, SizeOfAnyFile, 511), c.memberText) << c.field;
  }
  RowSource empty = Member("C:\\x\\b.lzh", "e.txt", 0);
  // A zero-byte member gives "0", not an empty cell.
  EXPECT_EQ(HostCellText(FileSize, empty, SizeOfAnyFile, 511), "0");
}

// "C:\" and 507 letters take 510 bytes; the two-byte character would end at byte 512, beyond the
// 511 limit, so it is dropped whole.
TEST(HostCells, LongTextsAreCutAtACharacter) {
  // 510 bytes and then a double-byte character that would end at byte 512.
  RowSource file = File("C:\\" + std::string(507, 'a') + "表");
  std::string cell = HostCellText(FullPath, file, SizeOfAnyFile, 511);
  EXPECT_EQ(cell.size(), 510u);
  EXPECT_EQ(cell.back(), 'a');
}

// Add returns the new row's index; Contains folds only ASCII letters.
TEST(RowKeys, KeysMatchWithoutRegardToAsciiCase) {
  RowKeyList keys;
  EXPECT_EQ(keys.Add(RowKey::Of(File("C:\\x\\a.rpy"))), 0);
  EXPECT_EQ(keys.Add(RowKey::Of(Member("C:\\x\\b.lzh", "replays/a.rpy", 1))), 1);
  EXPECT_TRUE(keys.Contains(RowKey::Of(File("c:\\X\\A.RPY"))));
  EXPECT_EQ(keys.At(1)->Text(), "C:\\x\\b.lzh/replays/a.rpy");
  EXPECT_TRUE(keys.At(1)->member);
  // A plain path typed with '/' is not the member, and the member is not it.
  EXPECT_FALSE(keys.Contains(RowKey::Of(File("C:\\x\\b.lzh/replays/a.rpy"))));
  EXPECT_FALSE(keys.At(0)->member);
  // Letters of double-byte characters are not folded: 0x83 0x41 and 0x83 0x61 differ.
  keys.Add(RowKey::Of(File("C:\\\x83\x41")));
  EXPECT_FALSE(keys.Contains(RowKey::Of(File("C:\\\x83\x61"))));
  // Index 3 is one past the three keys added, and -1 is below them; both give nullptr.
  EXPECT_EQ(keys.At(3), nullptr);
  EXPECT_EQ(keys.At(-1), nullptr);
}

// Replace moves row 0 to the new key, IndexesOf lists matching rows in ascending order, Retire
// drops a row from lookup while Count still counts it, and Clear drops all keys.
TEST(RowKeys, ReplacedAndRetiredKeysLeaveTheIndex) {
  RowKeyList keys;
  keys.Add(RowKey::Of(File("C:\\a")));
  keys.Add(RowKey::Of(File("C:\\b")));
  keys.Replace(0, RowKey::Of(File("C:\\B")));
  EXPECT_FALSE(keys.Contains(RowKey::Of(File("C:\\a"))));
  EXPECT_EQ(keys.IndexesOf(RowKey::Of(File("c:\\b"))), (std::vector<int>{0, 1}));
  keys.Retire(1);
  EXPECT_EQ(keys.IndexesOf(RowKey::Of(File("c:\\b"))), (std::vector<int>{0}));
  EXPECT_EQ(keys.Count(), 2);
  keys.Clear();
  EXPECT_FALSE(keys.Contains(RowKey::Of(File("C:\\B"))));
}

// Lookup, with case folding, must still find keys among 50000 rows.
TEST(RowKeys, TensOfThousandsOfRows) {
  RowKeyList keys;
  for (int i = 0; i < 50000; ++i) keys.Add(RowKey::Of(File("C:\\r\\QDV_Replay" + std::to_string(i) + ".rpy")));
  EXPECT_TRUE(keys.Contains(RowKey::Of(File("c:\\R\\qdv_replay49999.RPY"))));
  EXPECT_FALSE(keys.Contains(RowKey::Of(File("C:\\r\\QDV_Replay50000.rpy"))));
}

}  // namespace
