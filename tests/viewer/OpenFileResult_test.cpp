/*
 * Checks splitting an open dialog's NUL-separated result: one path alone, or a folder then names,
 * joined with one backslash unless the folder already ends in one; unterminated input stops at its
 * size.
 */
#include "viewer/OpenFileResult.h"

#include <gtest/gtest.h>

using Paths = std::vector<std::string>;

TEST(OpenFileResult, OnePathOrAFolderAndItsNames) {
  const char one[] = "C:\\data\\a.rpy\0\0";
  EXPECT_EQ(SplitOpenFileResult(one, sizeof one), (Paths{"C:\\data\\a.rpy"}));
  const char three[] = "C:\\表\0a.rpy\0b.rpy\0c d.rpy\0\0";
  EXPECT_EQ(SplitOpenFileResult(three, sizeof three), (Paths{"C:\\表\\a.rpy", "C:\\表\\b.rpy", "C:\\表\\c d.rpy"}));
  const char root[] = "C:\\\0a.rpy\0b.rpy\0\0";
  EXPECT_EQ(SplitOpenFileResult(root, sizeof root), (Paths{"C:\\a.rpy", "C:\\b.rpy"}));
  const char unterminated[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(SplitOpenFileResult(unterminated, sizeof unterminated), (Paths{"abcd"}));
  EXPECT_TRUE(SplitOpenFileResult("", 1).empty());
}
