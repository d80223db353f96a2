/*
 * Tests the comment trailer kept after a replay's container: a 4-byte little-endian length, then
 * the text. Reading takes only what the file holds, stops at a NUL and gives nothing for a
 * malformed or oversized trailer. Writing replaces the trailer in place, leaves no "r.rpy.tmp"
 * file behind and keeps the replay loadable by the game. Files it cannot keep whole are refused
 * byte for byte untouched, and a missing file is not created.
 */
#include "plugins/replay/ReplayComment.h"

#include <gtest/gtest.h>

#include "frontend/ReplayFile.h"
#include "plugins/replay/ReplayCommentTrailer.h"
#include "tests/frontend/ReplayFixture.h"
#include "tests/support/BaseFolder.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// The vector is taken by value, so the shared kReplay is never changed by appending.
std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a, const std::string& b) {
  AppendText(a, b);
  return a;
}

// The fixture replay's container with no trailer.
const std::vector<std::uint8_t> kReplay = ReplayFileBytes(kFixtureFields);

// The path is also checked for every file that exists, including ones whose comment reads empty.
std::string CommentOf(const TempFolder& folder, const std::vector<std::uint8_t>& file) {
  folder.Write("c.rpy", file);
  ReplayComment comment;
  comment.Read(folder / "c.rpy");
  EXPECT_EQ(comment.GetPath(), folder / "c.rpy");
  return comment.GetText();
}

void ExpectGameStillReads(const std::string& path) {
  ReplayFile replay(ReplayFile::kRead);
  ASSERT_TRUE(replay.Load(path));
  EXPECT_EQ(replay.GetName(), kFixtureFields.name);
  EXPECT_EQ(replay.score, kFixtureFields.score);
}

TEST(ReplayComment, ReadsTheTrailerBehindTheContainer) {
  BaseFolder folder;
  std::vector<std::uint8_t> farStored = kReplay + std::string("\x03\0\0\0abc", 7);
  farStored[4] = 0xFF;  // the stored length now points past the file
  struct Case {
    std::vector<std::uint8_t> file;
    std::string comment;
  };
  const Case cases[] = {
      {kReplay, ""},
      {kReplay + std::string("\x03\0\0\0abc", 7), "abc"},
      {kReplay + std::string("\0\0\0\0", 4), ""},
      {kReplay + std::string("\x05\0\0\0ab\0cd", 9), "ab"},      // a NUL ends the comment
      {kReplay + std::string("\x0A\0\0\0abc", 7), "abc"},        // cut short: the bytes there
      {kReplay + std::string("\xFF\xFF\xFF\xFFxyz", 7), "xyz"},  // no wrap of N + 1
      {kReplay + std::string("\x03\0", 2), ""},                  // no whole length
      {farStored, ""},
      {Bytes("not a replay, but long enough to have a header"), ""},
      {kReplay + std::string("\x01\0\x10\0", 4) + std::string(0x100001, 'x'), ""},  // beyond the cap
  };
  // "\x01\0\x10\0" is the length 0x00100001, 1048577 bytes, all present, yet read back as nothing.
  for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    EXPECT_EQ(CommentOf(folder, cases[i].file), cases[i].comment) << "case " << i;

  ReplayComment missing;
  missing.Read(folder / "none.rpy");
  // Only a missing file leaves the path empty.
  EXPECT_EQ(missing.GetPath(), "");
  EXPECT_EQ(missing.GetText(), "");
}

TEST(ReplayComment, WritesReplaceTheTrailerAndKeepTheReplay) {
  BaseFolder folder;
  folder.Write("r.rpy", kReplay);
  const std::string path = folder / "r.rpy";
  std::string long600;
  for (int i = 0; i < 300; ++i) long600 += "\x83\x4e";  // a double-byte character
  struct Step {
    std::string comment;
    std::vector<std::uint8_t> file;
  };
  // The steps run in order on one file, each replacing the last trailer. The empty comment is
  // written as a zero length, not dropped. The 600-byte comment has length 0x258, stored as
  // "\x58\x02".
  const Step steps[] = {
      {"abc", kReplay + std::string("\x03\0\0\0abc", 7)},
      {"0123456789", kReplay + std::string("\x0A\0\0\0"
                                           "0123456789",
                                           14)},
      {"", kReplay + std::string("\0\0\0\0", 4)},  // ten bytes shorter than before
      {long600, kReplay + std::string("\x58\x02\0\0", 4) + long600},
      {"line 1\r\nline 2", kReplay + std::string("\x0E\0\0\0line 1\r\nline 2", 18)},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(WriteReplayComment(path, step.comment)) << step.comment;
    EXPECT_EQ(folder.Read("r.rpy"), step.file) << step.comment;
    EXPECT_FALSE(folder.Exists("r.rpy.tmp"));
    ReplayComment comment;
    comment.Read(path);
    EXPECT_EQ(comment.GetText(), step.comment);
    ExpectGameStillReads("r.rpy");
  }
}

TEST(ReplayComment, WritesNothingIntoFilesItCannotKeepWhole) {
  BaseFolder folder;
  std::vector<std::uint8_t> flipped = kReplay;
  flipped[30] ^= 0x01;
  std::vector<std::uint8_t> pastEnd = kReplay;
  pastEnd[4] = 42;  // one byte more than the file holds
  std::vector<std::uint8_t> absurd = kReplay;
  absurd[8] = absurd[9] = absurd[10] = absurd[11] = 0xFF;
  // In order: a 4-byte file, an empty one, a non-container, one bit flipped at byte 30, a length
  // one past the end, and bytes 8 to 11 all 0xFF.
  const std::vector<std::uint8_t> files[] = {
      Bytes("QDV_"), {}, Bytes("not a replay, but long enough to have a header"), flipped, pastEnd, absurd,
  };
  for (std::size_t i = 0; i < sizeof(files) / sizeof(files[0]); ++i) {
    folder.Write("bad.rpy", files[i]);
    EXPECT_FALSE(WriteReplayComment(folder / "bad.rpy", "abc")) << "case " << i;
    EXPECT_EQ(folder.Read("bad.rpy"), files[i]) << "case " << i;
  }
  EXPECT_FALSE(WriteReplayComment(folder / "none.rpy", "abc"));
  EXPECT_FALSE(folder.Exists("none.rpy"));

  // A comment too long to be read back is refused too.
  folder.Write("r.rpy", kReplay);
  EXPECT_FALSE(WriteReplayComment(folder / "r.rpy", std::string(kMaxReplayCommentLength + 1, 'x')));
  EXPECT_EQ(folder.Read("r.rpy"), kReplay);
}

}  // namespace
