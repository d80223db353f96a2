/*
 * Checks the file helpers: sizes of files, folders and missing paths; reading a file into a
 * RefBuffer with a byte limit; and date and time texts. Missing or unreadable paths give 0, "" or
 * a failed read. A failed read leaves the buffer's old text.
 */
#include "viewer/util/win32/FileFacts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/TempFolder.h"

TEST(FileFacts, SizesOfFilesFoldersAndMissingPaths) {
  TempFolder folder;
  std::string ten = folder.Write("ten.bin", "0123456789");
  std::string empty = folder.Write("empty.bin", "");
  EXPECT_EQ(FileSizeOf(ten.c_str()), 10u);
  EXPECT_EQ(FileSize64(ten.c_str()), 10u);
  // An empty file, a folder and a missing path all report size 0 through both calls.
  for (const std::string& path : {empty, folder.Path(), folder / "missing"}) {
    EXPECT_EQ(FileSizeOf(path.c_str()), 0u) << path;
    EXPECT_EQ(FileSize64(path.c_str()), 0u) << path;
  }
}

TEST(FileFacts, ReadFileToRefBuffer) {
  TempFolder folder;
  std::string ten = folder.Write("ten.bin", "0123456789");
  std::string empty = folder.Write("empty.bin", "");
  struct Case {
    std::string path;
    std::uint32_t max;
    bool strict;
    const char* bytes;  // nullptr: the read fails
  };
  // With strict, a max of 54 over the ten-byte file fails, while 4 and 10 read that many bytes.
  // Without strict, 54 reads all ten. A max of 0 reads everything. Empty files, folders and
  // missing paths always fail.
  const Case cases[] = {
      {ten, 54, true, nullptr},   {ten, 54, false, "0123456789"},     {ten, 0, true, "0123456789"},
      {ten, 4, true, "0123"},     {ten, 10, true, "0123456789"},      {empty, 0, false, nullptr},
      {empty, 1, false, nullptr}, {folder.Path(), 0, false, nullptr}, {folder / "missing", 0, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " max " + std::to_string(c.max));
    RefBuffer buffer;
    buffer.AssignText("old");
    bool read = ReadFileToRefBuffer(c.path.c_str(), buffer, c.max, c.strict);
    ASSERT_EQ(read, c.bytes != nullptr);
    if (c.bytes) {
      ASSERT_EQ(buffer.Size(), std::strlen(c.bytes));
      EXPECT_EQ(std::memcmp(buffer.Data(), c.bytes, buffer.Size()), 0);
    } else {
      EXPECT_STREQ(buffer.Text(), "old");  // a failed read leaves the buffer alone
    }
  }
}

TEST(FileFacts, TimeTexts) {
  TempFolder folder;
  std::string file = folder.Write("a.txt", "x");
  // A missing file gives an empty text.
  EXPECT_EQ(FileTimeText((folder / "missing").c_str(), kWriteTime, true, true), "");
  for (FileTimeKind kind : {kCreationTime, kAccessTime, kWriteTime}) {
    std::string text = FileTimeText(file.c_str(), kind, true, true);
    // Date and time give "YYYY/MM/DD hh:mm:ss", with fixed separator positions.
    ASSERT_EQ(text.size(), 19u) << text;
    EXPECT_EQ(text[4], '/');
    EXPECT_EQ(text[10], ' ');
    EXPECT_EQ(text[13], ':');
  }

  SYSTEMTIME parts = {};
  parts.wYear = 2006;
  parts.wMonth = 3;
  parts.wDay = 9;
  parts.wHour = 7;
  parts.wMinute = 5;
  parts.wSecond = 4;
  FILETIME time;
  ASSERT_TRUE(SystemTimeToFileTime(&parts, &time));
  // The last two flags pick the date and the time parts; with neither set the text is empty.
  EXPECT_EQ(FileTimeToText(time, true, true, true), "2006/03/09 07:05:04");
  EXPECT_EQ(FileTimeToText(time, true, true, false), "2006/03/09");
  EXPECT_EQ(FileTimeToText(time, true, false, true), "07:05:04");
  EXPECT_EQ(FileTimeToText(time, true, false, false), "");
}
