// default.zpx loaded as the viewer loads it.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tests/support/win32/ZpxLibrary.h"

TEST(DefaultPlugin, ListsEveryNonEmptyFileWithEmptyCells) {
  ZpxLibrary plugin(QDV_DEFAULT_ZPX);
  ASSERT_NE(plugin.module, nullptr);
  TempFolder folder;
  std::string empty = folder.Write("empty.txt", "");
  std::string one = folder.Write("one", "x");
  // cells starts as a non-null sentinel, so the refusal is seen to write null into it.
  char* cells = reinterpret_cast<char*>(1);

  EXPECT_EQ(plugin.isSupported(empty.c_str(), 0), 0);
  EXPECT_EQ(plugin.getFileInfoList(empty.c_str(), 0, &cells), kNotSupported);
  EXPECT_EQ(cells, nullptr);

  EXPECT_NE(plugin.isSupported(one.c_str(), 0), 0);
  ASSERT_EQ(plugin.getFileInfoList(one.c_str(), 0, &cells), kOk);
  // A one-byte file still gets a block of eight cells, every byte of it zero.
  EXPECT_EQ(LocalBytes(cells, 8 * kColumnCellSize), std::string(8 * kColumnCellSize, '\0'));
  LocalFree(cells);

  ASSERT_EQ(plugin.getFileInfoList("y", 1, &cells), kOk);  // an archive member of one byte
  LocalFree(cells);
  // Info number 2 answers 0, so this plug-in gives no pattern text.
  EXPECT_EQ(plugin.getPluginInfo(2, nullptr, 0), 0);
  char name[32];
  // The answer 10 counts the name's bytes, without the terminator.
  ASSERT_EQ(plugin.getPluginInfo(1, name, sizeof name), 10);
  EXPECT_STREQ(name, "デフォルト");
}
