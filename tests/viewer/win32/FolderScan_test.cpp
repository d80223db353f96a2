/*
 * Checks that ScanPath fills a list with full paths. It takes files matching ';'-separated
 * patterns, or only folders, down to a depth: 0 means the start folder alone, and -1 means no
 * limit. It returns the count. Each folder's own entries come before its subfolders' entries. A
 * file path is listed as itself, a missing path gives nothing, and linked folders are not
 * followed.
 */
#include "viewer/util/win32/FolderScan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/TempFolder.h"
#include "viewer/util/win32/Process.h"

namespace {

// root: a.rpy b.bmp noext sub\c.rpy sub\deep\d.rpy other\e.bmp
class FolderScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.rpy", "b.bmp", "noext", "sub\\c.rpy", "sub\\deep\\d.rpy", "other\\e.bmp"}) {
      root.Write(name, "x");
    }
  }

  // The scan's list without the root in front, sorted (Windows lists in the
  // host's order).
  std::vector<std::string> Scan(const char* patterns, bool foldersOnly, int depth, int* count = nullptr) {
    // The stale entry checks that the scan empties the list first. Stripping the root from "stale"
    // would throw out_of_range.
    std::vector<std::string> list{"stale"};
    int n = ScanPath(root.Path().c_str(), list, patterns, foldersOnly, depth);
    if (count) *count = n;
    // Removes the root and its following backslash from each path.
    for (std::string& path : list) path = path.substr(root.Path().size() + 1);
    std::sort(list.begin(), list.end());
    return list;
  }

  TempFolder root;
};

using List = std::vector<std::string>;

TEST_F(FolderScanTest, DepthAndPatterns) {
  int count = 0;
  // Depth 0 gives only the root's own files, noext included under "*.*".
  EXPECT_EQ(Scan("*.*", false, 0, &count), (List{"a.rpy", "b.bmp", "noext"}));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Scan("*.*", false, 1), (List{"a.rpy", "b.bmp", "noext", "other\\e.bmp", "sub\\c.rpy"}));
  EXPECT_EQ(Scan("*.rpy", false, -1), (List{"a.rpy", "sub\\c.rpy", "sub\\deep\\d.rpy"}));
  EXPECT_EQ(Scan("*.bmp;*.rpy", false, 1), (List{"a.rpy", "b.bmp", "other\\e.bmp", "sub\\c.rpy"}));
  // With foldersOnly, only folders are listed, at every depth.
  EXPECT_EQ(Scan("*", true, -1), (List{"other", "sub", "sub\\deep"}));
  EXPECT_EQ(Scan("*.xyz", false, -1), List{});
}

TEST_F(FolderScanTest, AFoldersOwnFilesComeBeforeItsSubFolders) {
  std::vector<std::string> list;
  ScanPath(root.Path().c_str(), list, "*.*", false, -1);
  ASSERT_EQ(list.size(), 6u);
  // The first three entries have no backslash after the root, so they are the root's own files.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i].find('\\', root.Path().size() + 1), std::string::npos);
  auto position = [&](const char* name) { return std::find(list.begin(), list.end(), root / name) - list.begin(); };
  EXPECT_LT(position("sub\\c.rpy"), position("sub\\deep\\d.rpy"));
}

TEST_F(FolderScanTest, AFileIsListedAsItselfAndAMissingPathGivesNothing) {
  std::vector<std::string> list;
  std::string file = root / "a.rpy";
  // A file is listed as itself and counted even though "*.bmp" does not match it.
  EXPECT_EQ(ScanPath(file.c_str(), list, "*.bmp", false, 0), 1);
  EXPECT_EQ(list, List{file});
  EXPECT_EQ(ScanPath((root / "missing").c_str(), list, "*.*", false, -1), 0);
  // A missing path empties the list, which held a.rpy from the call before.
  EXPECT_TRUE(list.empty());
}

TEST(FolderScan, LinkedFoldersAreNotFollowed) {
  // Made by the test set-up on Unix hosts: a.rpy, sub\c.rpy and sub\loop, a
  // link back to the top (Wine shows it as a reparse-point folder).
  std::string tree = std::string(ExeFolder()) + "\\scan_link_tree";
  if (GetFileAttributesA(tree.c_str()) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "no link tree";
  std::vector<std::string> list;
  // The link back to the top is not entered, so only two files are found.
  EXPECT_EQ(ScanPath(tree.c_str(), list, "*.rpy", false, -1), 2);
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (List{tree + "\\a.rpy", tree + "\\sub\\c.rpy"}));
}

}  // namespace
