/*
 * Tests how paths become archive entry keys and disk paths while the base directory is set to a
 * fixed program folder. Entry keys are lower-cased, use backslashes, and lose the base folder when
 * the path lies under it. Disk paths keep their case, and relative ones gain the base folder. The
 * fixture saves the real base directory before each test and restores it afterwards, so the fixed
 * folder never leaks into other tests.
 */
#include "engine/PathRules.h"

#include <gtest/gtest.h>

namespace {

class PathRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved here so TearDown can put it back. The base ends in a backslash, so a path only counts
    // as under it when the whole folder, separator included, is its prefix.
    saved_ = BaseDirectory();
    SetBaseDirectory("C:\\Games\\Quill\\");
  }
  void TearDown() override { SetBaseDirectory(saved_); }

 private:
  std::string saved_;
};

// The base prefix is matched without regard to case or slash kind, as the "c:/games/QUILL/" case
// shows. A path of equal length that differs, or one shorter than the base, stays absolute and is
// only lowered.
TEST_F(PathRules, EntryKeysAreLowerCaseRelativePathsWithBackslashes) {
  struct Case {
    const char* path;
    const char* key;
  };
  const Case cases[] = {
      {"Img/Title.PNG", "img\\title.png"},
      {"Data\\Area\\Area1001\\time.tim", "data\\area\\area1001\\time.tim"},
      {"C:\\Games\\Quill\\Img\\a.png", "img\\a.png"},  // under the program folder
      {"c:/games/QUILL/Img/a.png", "img\\a.png"},
      {"C:\\Games\\Other\\Img\\a.png", "c:\\games\\other\\img\\a.png"},  // merely as long
      {"C:\\Games\\Quil", "c:\\games\\quil"},
      // Trail bytes of double-byte characters are lowered too, as the keys
      // of the archives were made that way.
      {"Img\\\x83\x41.png", "img\\\x83\x61.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(EntryKeyOf(c.path), c.key) << c.path;
}

TEST_F(PathRules, DiskPathsKeepTheirCaseAndGainTheBaseFolder) {
  struct Case {
    const char* path;
    const char* disk;
  };
  const Case cases[] = {
      {"Data/Area/time.tim", "C:\\Games\\Quill\\Data\\Area\\time.tim"},
      {"D:\\Saves\\x.sv", "D:\\Saves\\x.sv"},
      {"Replay\\\x83\x41\x83\x5c.rpy", "C:\\Games\\Quill\\Replay\\\x83\x41\x83\x5c.rpy"},
  };
  // An absolute path such as "D:\Saves\x.sv" passes through unchanged. A relative one has its
  // slashes turned into backslashes and the base folder put in front, with its letters and
  // multi-byte characters left as they were.
  for (const Case& c : cases) EXPECT_EQ(DiskPathOf(c.path), c.disk) << c.path;
}

}  // namespace
