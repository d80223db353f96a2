/*
 * Tests ParseMusicList and LoopPointBytes. ParseMusicList reads records of a quoted name, a loop
 * start and a loop end, each ended by ';', into a table keyed by "Music\\" plus the name.
 * LoopPointBytes turns a loop point in milliseconds into a byte offset for a given byte rate.
 */
#include "engine/MusicList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

MusicLoopTable Parse(const std::string& text) {
  MusicLoopTable table;
  ParseMusicList(text.data(), text.size(), table);
  return table;
}

TEST(MusicList, RecordsCommentsAndBlanks) {
  MusicLoopTable table = Parse(
      "// name, loop start, loop end\r\n"
      "\"Stage 1.ogg\" , 1000 , 61000 ;\r\n"
      "/* a block\r\n comment */ \"boss.ogg\",0,\r\n 30500;\r\n"
      "\"Stage1.ogg\", 5, 6;\r\n");  // a later record replaces an earlier one
  // "Stage 1.ogg" and "Stage1.ogg" land on the same key "Music\\Stage1.ogg", so the table has only
  // two entries. Comments and a line break inside a record are skipped.
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table["Music\\Stage1.ogg"].startMs, 5u);
  EXPECT_EQ(table["Music\\Stage1.ogg"].endMs, 6u);
  EXPECT_EQ(table["Music\\boss.ogg"].startMs, 0u);
  EXPECT_EQ(table["Music\\boss.ogg"].endMs, 30500u);
}

TEST(MusicList, StopsAtTheFirstUnfinishedRecord) {
  // A final record is kept only if at least one character follows its ';'.
  EXPECT_EQ(Parse("\"a.ogg\",1,2;\r\n\"b.ogg\",3,4;").size(), 1u);     // nothing after the last ';'
  EXPECT_EQ(Parse("\"a.ogg\",1,2;\r\n\"b.ogg\",3,4\r\n").size(), 1u);  // no ';' before the end
  EXPECT_EQ(Parse("").size(), 0u);
}

TEST(MusicList, NamesThatLeaveTheMusicFolderAreSkipped) {
  MusicLoopTable table = Parse(
      "\"..\\Save\\x.ogg\",1,2;\r\n"
      "\"C:\\x.ogg\",1,2;\r\n"
      "\"sub\\ok.ogg\",1,2;\r\n");
  // A name climbing out with ".." or carrying a drive is dropped, while a subfolder name is kept.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.count("Music\\sub\\ok.ogg"), 1u);
}

TEST(MusicList, LoopPointBytes) {
  struct Case {
    std::uint32_t ms, bytesPerSecond, bytes;
  };
  const Case cases[] = {
      {1000, 176400, 176400},
      {61000, 176400, 10760400},
      {1, 176400, 176},                  // 176.4 bytes, down to 176
      {3, 176400, 528},                  // 529.2, down to a multiple of 16
      {1500, 88200, 132288},             // 132300 down to a multiple of 16
      {0xFFFFFFFF, 176400, 0xFFFFFFF0},  // kept inside 32 bits
  };
  // The result is ms * bytesPerSecond / 1000, rounded down to a multiple of 16; 1500 ms at 88200
  // is 132300, down to 132288. The last case keeps the product from wrapping past 32 bits.
  for (const Case& c : cases) EXPECT_EQ(LoopPointBytes(c.ms, c.bytesPerSecond), c.bytes) << c.ms << " ms";
}

}  // namespace
