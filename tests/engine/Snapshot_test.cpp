/*
 * Tests the numbering of screenshots. NextSnapshotNumber looks at the names directly inside a
 * folder, takes the highest ss<digits>.bmp number regardless of case, and returns one more.
 * SnapshotPath pads numbers to at least four digits. The engine test shows that Snapshot::Save
 * checks the disk again before writing, so it never overwrites a file made after start-up.
 */
#include "engine/Snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

// Puts each bare name inside the "SnapShot" folder, the form in which NextSnapshotNumber receives
// the file list.
NameSet InFolder(const std::vector<std::string>& names) {
  NameSet paths;
  for (const std::string& name : names) paths.insert("SnapShot\\" + name);
  return paths;
}

// Only names of the exact form ss<digits>.bmp count. Five digits are still read (ss10000 gives
// 10001), but a ten-digit run is rejected and gives 0.
TEST(Snapshot, NumbersOnFromTheHighestScreenshotInTheFolder) {
  const struct {
    std::vector<std::string> names;
    int next;
  } cases[] = {
      {{}, 0},
      {{"ss0000.bmp", "ss0001.bmp", "ss0041.bmp"}, 42},  // gaps are not filled
      {{"ss0007.bmp", "zz.txt", "ss0009.bmp.txt", "ssx001.bmp", "ss.bmp", "s0099.bmp"}, 8},
      {{"SS0012.BMP"}, 13},
      {{"ss9999.bmp", "ss10000.bmp"}, 10001},
      {{"ss0003.bmp", "old\\ss0100.bmp"}, 4},  // sub-folders are not looked at
      {{"ss1234567890.bmp"}, 0},               // too long to be a number here
  };
  for (const auto& c : cases) {
    std::string label;
    for (const std::string& name : c.names) label += name + " ";
    EXPECT_EQ(NextSnapshotNumber("SnapShot", InFolder(c.names)), c.next) << label;
  }
  // A screenshot in another folder does not count, so an empty folder starts at 0.
  EXPECT_EQ(NextSnapshotNumber("SnapShot", NameSet{"Other\\ss0005.bmp"}), 0);
}

TEST(Snapshot, NamesArePaddedToFourDigits) {
  EXPECT_EQ(SnapshotPath("SnapShot", 7), "SnapShot\\ss0007.bmp");
  EXPECT_EQ(SnapshotPath("SnapShot", 12345), "SnapShot\\ss12345.bmp");
}

TEST_F(EngineTest, SavesContinueAfterExistingShotsAndNeverOverwriteOne) {
  folder.Write("SnapShot\\ss0004.bmp", std::string("kept"));
  StartEngine();
  Snapshot& snapshot = engine->GetApp().GetSnapshot();
  // The number is taken at start-up from ss0004, giving 5.
  EXPECT_EQ(snapshot.Next(), 5);
  folder.Write("SnapShot\\ss0005.bmp", std::string("made after start-up"));
  snapshot.Save();
  snapshot.Save();
  // ss0005 appeared after start-up, so the first Save skips to 6 instead of overwriting it.
  EXPECT_EQ(Device().SavedBitmaps(), (std::vector<std::string>{"SnapShot\\ss0006.bmp", "SnapShot\\ss0007.bmp"}));
  EXPECT_EQ(folder.Read("SnapShot\\ss0005.bmp"), BytesOf("made after start-up"));
  // 54 bytes of BMP header plus 640 × 480 pixels at 3 bytes each, which is 921654 bytes in all.
  EXPECT_EQ(folder.Read("SnapShot\\ss0007.bmp").size(), 54u + 640 * 480 * 3);
}

}  // namespace
