/*
 * Checks ReplayFile against byte layouts built by the replay fixture: a container around a payload
 * that starts with the NUL-terminated magic QDVReplay, followed by the name, date, scores, cell
 * and input. Saving must give the fixture's exact bytes. Loading restores every field and stops
 * quietly where a short payload ends. It rejects a wrong magic, a damaged container or a missing
 * file without yielding input. Also covers which mode may load or save, the numbered paths under
 * Replay and how the next free number is found.
 */
#include "frontend/ReplayFile.h"

#include <gtest/gtest.h>

#include "tests/frontend/ReplayFixture.h"
#include "tests/support/BaseFolder.h"

namespace {

// Both overloads turn bytes into a string, to compare with the fields' input and to print on
// failure.
std::string Text(const ByteBuffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.Data()), buffer.Size());
}
std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

void ExpectFields(const ReplayFile& replay, const ReplayFields& f) {
  EXPECT_EQ(replay.GetName(), f.name);
  EXPECT_EQ(replay.year, f.year);
  EXPECT_EQ(replay.month, f.month);
  EXPECT_EQ(replay.day, f.day);
  EXPECT_EQ(replay.score, f.score);
  EXPECT_EQ(replay.specialScore, f.special);
  EXPECT_EQ(replay.area, f.area);
  EXPECT_EQ(replay.column, f.column);
  EXPECT_EQ(replay.row, f.row);
}

TEST(ReplayFile, WritesTheFixtureFileByteForByte) {
  BaseFolder folder;
  folder.MakeFolder("Replay");
  ASSERT_TRUE(SaveReplay("Replay\\QDV_Replay0000.rpy", kFixtureFields));
  const std::vector<std::uint8_t> file = folder.Read("Replay\\QDV_Replay0000.rpy");
  EXPECT_EQ(file.size(), 58u);
  EXPECT_EQ(file, ReferenceContainer(ReplayPayloadBytes(kFixtureFields), kFixtureCheck));
  // A successful save leaves nothing under the temporary name.
  EXPECT_FALSE(folder.Exists("Replay\\QDV_Replay0000.rpy.tmp"));
}

TEST(ReplayFile, RoundTripsEveryFieldAndTheInput) {
  BaseFolder folder;
  std::string frames;
  // Gives six thousand input bytes, two a frame.
  for (int frame = 0; frame < 3000; ++frame) {  // long enough to be compressed
    frames.push_back(static_cast<char>(frame % 7 == 0 ? 0x10 : 0x08));
    frames.push_back(static_cast<char>(frame / 1000));
  }
  const ReplayFields cases[] = {
      kFixtureFields,
      {"ABCDEFG(ry", 10000, 12, 31, 0xFFFFFFFF, 100, 7, 9, 4, frames},
      {"\x83\x4e\x83\x42", 2007, 1, 1, 0, 0, 0, 0, 0, std::string("\x01\x00\x02", 3)},  // odd length
  };
  for (const ReplayFields& f : cases) {
    // Saved straight into the base folder, so no Replay folder is needed.
    ASSERT_TRUE(SaveReplay("r.rpy", f));
    // The payload holds the scores before the cell, whatever the record's order.
    std::vector<std::uint8_t> file = folder.Read("r.rpy");
    EXPECT_EQ(file, ContainerOf(ReplayPayloadBytes(f))) << f.name;

    ReplayFile replay(ReplayFile::kRead);
    ASSERT_TRUE(replay.Load("r.rpy")) << f.name;
    ExpectFields(replay, f);
    ByteBuffer inputs = replay.GetInputs();
    EXPECT_EQ(Text(inputs), f.inputs);
    ByteBuffer again = replay.GetInputs();  // the same shared block, not a second read
    EXPECT_EQ(again.Data(), inputs.Data());
  }
}

TEST(ReplayFile, ShortPayloadsLoadAsFarAsTheyGo) {
  BaseFolder folder;
  const ReplayFields full = {"Kelvra", 2006, 3, 9, 12345, 50, 2, 5, 1, "abcdef"};
  const std::vector<std::uint8_t> payload = ReplayPayloadBytes(full);
  struct Case {
    std::size_t keep;  // payload bytes kept
    ReplayFields expected;
  };
  // With the six-letter name and its NUL ending at 17, the date ends at 21, score, special score
  // and area at 33, column and row at 41, and the four input-length bytes at 45. A field that is
  // cut off reads as zero, and a cut name keeps what is there.
  const Case cases[] = {
      {10, {"", 0, 0, 0, 0, 0, 0, 0, 0, ""}},           // the magic alone
      {13, {"Kel", 0, 0, 0, 0, 0, 0, 0, 0, ""}},        // a name without its NUL
      {21, {"Kelvra", 2006, 3, 9, 0, 0, 0, 0, 0, ""}},  // up to the date
      {33, {"Kelvra", 2006, 3, 9, 12345, 50, 2, 0, 0, ""}},
      {41, {"Kelvra", 2006, 3, 9, 12345, 50, 2, 5, 1, ""}},     // no input length
      {48, {"Kelvra", 2006, 3, 9, 12345, 50, 2, 5, 1, "abc"}},  // input cut short
  };
  for (const Case& c : cases) {
    folder.Write("short.rpy", ContainerOf(std::vector<std::uint8_t>(payload.begin(), payload.begin() + c.keep)));
    ReplayFile replay(ReplayFile::kRead);
    ASSERT_TRUE(replay.Load("short.rpy")) << c.keep;
    ExpectFields(replay, c.expected);
    EXPECT_EQ(Text(replay.GetInputs()), c.expected.inputs) << c.keep;
  }

  // An input length far beyond the payload yields only the bytes there.
  std::vector<std::uint8_t> huge = payload;
  // Sets the four input-length bytes at 41-44 to 0xFF, making the length 0xFFFFFFFF.
  huge[41] = huge[42] = huge[43] = huge[44] = 0xFF;
  folder.Write("huge.rpy", ContainerOf(huge));
  ReplayFile replay(ReplayFile::kRead);
  ASSERT_TRUE(replay.Load("huge.rpy"));
  EXPECT_EQ(Text(replay.GetInputs()), "abcdef");
}

TEST(ReplayFile, TheFirstStringMustBeTheMagic) {
  BaseFolder folder;
  std::vector<std::uint8_t> wrongMagic = ReplayPayloadBytes({"AB", 2006, 3, 9, 1, 2, 3, 4, 5, "xy"});
  // Index 8 is the magic's last letter, so a whole valid payload follows a wrong magic.
  wrongMagic[8] = 'z';
  struct Case {
    std::string payload;
    bool loads;
  };
  // Only the exact magic loads, either with its NUL or with the payload ending there. A longer
  // string that starts with the magic fails, and so does the magic after a leading NUL.
  const Case cases[] = {
      {std::string("QDVReplay\0", 10), true},
      {"QDVReplay", true},  // the payload ends in place of the NUL
      {std::string("QDVReplaz\0", 10), false},
      {std::string("QDVReplay0123456789A\0", 21), false},   // 20 characters
      {std::string("QDVReplay0123456789AB\0", 22), false},  // 21, beginning with the magic
      {std::string("\0QDVReplay\0", 11), false},
      {Text(wrongMagic), false},  // a whole head and input after it
  };
  for (const Case& c : cases) {
    folder.Write("m.rpy", ContainerOf(std::vector<std::uint8_t>(c.payload.begin(), c.payload.end())));
    ReplayFile replay(ReplayFile::kRead);
    EXPECT_EQ(replay.Load("m.rpy"), c.loads) << c.payload;
    if (!c.loads) {
      EXPECT_TRUE(replay.GetInputs().IsEmpty());  // nothing is read past a wrong magic
    }
  }
}

TEST(ReplayFile, BadFilesDoNotLoadAndGiveNoInput) {
  BaseFolder folder;
  const std::vector<std::uint8_t> good = ReferenceContainer(ReplayPayloadBytes(kFixtureFields), kFixtureCheck);
  // Too-short, empty and unrelated bytes come first, then three copies of a valid file, each with
  // one part damaged.
  std::vector<std::vector<std::uint8_t>> bad = {{'Q', 'D', 'V', '_'}, {}, BytesOf("not a replay at all")};
  bad.push_back(good);
  bad.back()[30] ^= 0x40;  // a body byte
  bad.push_back(good);
  bad.back()[4] = bad.back()[5] = bad.back()[6] = bad.back()[7] = 0xFF;  // stored length
  bad.push_back(good);
  bad.back()[8] = bad.back()[9] = bad.back()[10] = bad.back()[11] = 0xFF;  // plain length
  for (std::size_t i = 0; i < bad.size(); ++i) {
    folder.Write("bad.rpy", bad[i]);
    ReplayFile replay(ReplayFile::kRead);
    EXPECT_FALSE(replay.Load("bad.rpy")) << "case " << i;
    EXPECT_TRUE(replay.GetInputs().IsEmpty());
  }
  ReplayFile missing(ReplayFile::kRead);
  EXPECT_FALSE(missing.Load("none.rpy"));
}

TEST(ReplayFile, ACommentTrailerIsNotPartOfTheReplay) {
  BaseFolder folder;
  std::vector<std::uint8_t> file = ReferenceContainer(ReplayPayloadBytes(kFixtureFields), kFixtureCheck);
  // A four-byte length and its text are appended after a complete container.
  AppendLe(file, 5, 4);
  AppendText(file, "hello");
  folder.Write("c.rpy", file);
  ReplayFile replay(ReplayFile::kRead);
  ASSERT_TRUE(replay.Load("c.rpy"));
  ExpectFields(replay, kFixtureFields);
  EXPECT_TRUE(replay.GetInputs().IsEmpty());
}

TEST(ReplayFile, EachModeDoesOnlyItsOwnWork) {
  BaseFolder folder;
  ASSERT_TRUE(SaveReplay("r.rpy", kFixtureFields));
  // A writer may not load and a reader may not save, and the refused save creates no file.
  ReplayFile writer(ReplayFile::kWrite);
  EXPECT_FALSE(writer.Load("r.rpy"));
  ReplayFile reader(ReplayFile::kRead);
  EXPECT_FALSE(reader.Save("other.rpy"));
  EXPECT_FALSE(folder.Exists("other.rpy"));
}

TEST(ReplayFile, AFailedSaveIsReportedAndLeavesNoFile) {
  BaseFolder folder;  // no folder "Replay"
  // The save does not create the Replay folder, so it fails and nothing appears.
  EXPECT_FALSE(SaveReplay("Replay\\QDV_Replay0000.rpy", kFixtureFields));
  EXPECT_FALSE(folder.Exists("Replay"));
}

TEST(ReplayFile, PathsCarryAtLeastFourDigits) {
  EXPECT_EQ(ReplayFilePath(0), "Replay\\QDV_Replay0000.rpy");
  EXPECT_EQ(ReplayFilePath(42), "Replay\\QDV_Replay0042.rpy");
  EXPECT_EQ(ReplayFilePath(9999), "Replay\\QDV_Replay9999.rpy");
  // Numbers are zero-padded to four digits and written in full beyond that.
  EXPECT_EQ(ReplayFilePath(10000), "Replay\\QDV_Replay10000.rpy");
}

TEST(ReplayFile, TheNextNumberSkipsEveryNameThatExists) {
  BaseFolder folder;
  EXPECT_EQ(NextReplayNumber(), 0);  // no folder: the save will fail anyway
  folder.MakeFolder("Replay");
  EXPECT_EQ(NextReplayNumber(), 0);

  ASSERT_TRUE(SaveReplay(ReplayFilePath(0), kFixtureFields));
  ASSERT_TRUE(SaveReplay(ReplayFilePath(2), kFixtureFields));
  // The lowest free number is returned, so the gap at 1 is filled before anything after 2.
  EXPECT_EQ(NextReplayNumber(), 1);

  // A damaged replay is kept, and so is one that differs only in case.
  folder.Write("Replay\\QDV_Replay0001.rpy", "damaged");
  folder.Write("Replay\\qdv_replay0003.RPY", "");
  // A file under the name counts as taken whatever its contents or letter case, so 0 to 3 are all
  // taken.
  EXPECT_EQ(NextReplayNumber(), 4);
}

}  // namespace
