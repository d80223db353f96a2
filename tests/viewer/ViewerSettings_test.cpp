// The settings store over a real ini file: Windows's profile functions on
// Windows, the portable stand-in elsewhere; both must agree.
#include "viewer/ViewerSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/support/TempIni.h"

namespace {

// Each test gets its own ini path from TempIni and uses it to write and read the raw file.
class ViewerSettingsTest : public ::testing::Test {
 protected:
  TempIni ini_;
};

// Each Read binds a variable to a key and fills it from the file or from the default. Flush writes
// every bound key back. Sections and keys come out in byte order, so "Window" precedes
// "default.zpx" and "RecentDir10" precedes "RecentDir2". A true bool is written as 1.
TEST_F(ViewerSettingsTest, FirstRunWritesEveryKeyWithItsDefaultInByteOrder) {
  {
    ViewerSettings settings(ini_.Path().c_str(), true);
    // The constructor registers the object as gViewerSettings, and leaving the block clears it
    // again.
    EXPECT_EQ(gViewerSettings, &settings);
    std::int32_t width, timeOut, priority;
    bool load;
    char columnPos[512], recent1[512], recent2[512], recent10[512], lastDir[512];
    settings.ReadInt("Window", "Width", &width, 640);
    settings.ReadText("System", "LastDir", lastDir, sizeof lastDir, "C:\\ZORVE");
    settings.ReadRangedInt("Update", "TimeOut", &timeOut, 30, -1000, 1000);
    settings.ReadInt("default.zpx", "Priority", &priority, -1);
    settings.ReadBool("default.zpx", "Load", &load, true);
    settings.ReadText("default.zpx", "ColumnPos", columnPos, sizeof columnPos, "");
    settings.ReadText("default.zpx", "RecentDir1", recent1, sizeof recent1, "");
    settings.ReadText("default.zpx", "RecentDir2", recent2, sizeof recent2, "");
    settings.ReadText("default.zpx", "RecentDir10", recent10, sizeof recent10, "");
    EXPECT_EQ(width, 640);
    EXPECT_EQ(priority, -1);
    EXPECT_TRUE(load);
    EXPECT_STREQ(lastDir, "C:\\ZORVE");
    settings.Flush();
  }
  EXPECT_EQ(gViewerSettings, nullptr);

  std::string text = ini_.Read();
  const char* inOrder[] = {"[System]",    "LastDir=C:\\ZORVE", "[Update]",   "TimeOut=30", "[Window]",
                           "Width=640",   "[default.zpx]",     "ColumnPos=", "Load=1",     "Priority=-1",
                           "RecentDir1=", "RecentDir10=",      "RecentDir2="};
  // Each expected text is searched for after the end of the previous match, which checks their
  // order in the file.
  std::size_t at = 0;
  for (const char* expected : inOrder) {
    std::size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << " after " << at << " in\n" << text;
    at = found + std::strlen(expected);
  }
}

// Out-of-range values fall back to the default rather than being clamped. The default itself is
// not checked against the range, so InfoWidth 400, above width-4 = 296, becomes 320. Any nonzero
// bool, such as 7, reads as true.
TEST_F(ViewerSettingsTest, ReadsRangesAndWritesBackWhatChanged) {
  ini_.Write(
      "[Window]\r\nWidth=300\r\nInfoWidth=400\r\nLeft=5000\r\nTop=-5\r\n"
      "[System]\r\nReadSubDir=0\r\nReadRecent=7\r\nLastDir=D:\\表\\x\r\n"
      "[plug.zpx]\r\nPriority=-3\r\n");
  ViewerSettings settings(ini_.Path().c_str(), true);
  std::int32_t width, infoWidth, left, top, priority;
  bool readSubDir, readRecent;
  char lastDir[512];
  settings.ReadInt("Window", "Width", &width, 640);
  settings.ReadRangedInt("Window", "InfoWidth", &infoWidth, 320, 10, width - 4);
  settings.ReadRangedInt("Window", "Left", &left, 0, 0, 1024 - 640 - 1);
  settings.ReadRangedInt("Window", "Top", &top, 0, 0, 768 - 480 - 1);
  settings.ReadBool("System", "ReadSubDir", &readSubDir, true);
  settings.ReadBool("System", "ReadRecent", &readRecent, false);
  settings.ReadText("System", "LastDir", lastDir, sizeof lastDir, "");
  settings.ReadInt("plug.zpx", "Priority", &priority, -1);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(infoWidth, 320);  // the default, although outside 10..296
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 0);
  EXPECT_FALSE(readSubDir);
  EXPECT_TRUE(readRecent);
  EXPECT_STREQ(lastDir, "D:\\表\\x");
  EXPECT_EQ(priority, -3);

  // Variables are bound by address, so changes made after reading are what Flush writes. A
  // separate IniFile then reads the file back.
  width = 800;
  priority = 2;
  std::strcpy(lastDir, "E:\\new");
  settings.Flush();
  IniFile file;
  file.SetPath(ini_.Path().c_str(), true);
  EXPECT_EQ(file.GetInt("Window", "Width", 0), 800);
  EXPECT_EQ(file.GetInt("Window", "InfoWidth", 0), 320);
  EXPECT_EQ(file.GetInt("plug.zpx", "Priority", 0), 2);
  EXPECT_EQ(file.GetInt("System", "ReadRecent", 0), 1);
  char text[32];
  file.GetText("System", "LastDir", text, sizeof text, "");
  EXPECT_STREQ(text, "E:\\new");
  EXPECT_EQ(file.GetInt("system", "READSUBDIR", 5), 0) << "names without regard to case";
}

// A second Read of the same key still fills its variable, but Flush writes the variable of the
// first Read.
TEST_F(ViewerSettingsTest, TheFirstRegistrationOfAKeyIsTheOneWrittenBack) {
  ini_.Write("[S]\r\nK=5\r\n");
  ViewerSettings settings(ini_.Path().c_str(), true);
  std::int32_t first, second;
  settings.ReadInt("S", "K", &first, 0);
  settings.ReadInt("S", "K", &second, 0);
  EXPECT_EQ(second, 5);
  first = 1;
  second = 2;
  settings.Flush();
  EXPECT_EQ(settings.GetInt("S", "K", 0), 1);
}

// Forget drops every binding whose variable lies inside the given block, so Flush neither reads
// the freed memory nor writes its keys. That is why "gone.zpx" Priority stays at its default of
// 99.
TEST_F(ViewerSettingsTest, ForgottenVariablesAreNeitherReadNorWrittenAtTheFlush) {
  ViewerSettings settings(ini_.Path().c_str(), true);
  struct Tab {
    std::int32_t priority;
    char columnPos[512];
  };
  std::int32_t kept;
  settings.ReadInt("S", "Kept", &kept, 7);
  auto tab = std::make_unique<Tab>();
  settings.ReadInt("gone.zpx", "Priority", &tab->priority, -1);
  settings.ReadText("gone.zpx", "ColumnPos", tab->columnPos, sizeof tab->columnPos, "");
  settings.Forget(tab.get(), sizeof *tab);
  tab.reset();  // AddressSanitizer stops a flush that still reads it
  settings.Flush();
  EXPECT_EQ(settings.GetInt("S", "Kept", 0), 7);
  EXPECT_EQ(settings.GetInt("gone.zpx", "Priority", 99), 99);
}

// 300 characters make 600 bytes. A 512-byte buffer holds 511 before the NUL, but byte 511 would be
// the lead of the 256th character, so 510 bytes are kept.
TEST_F(ViewerSettingsTest, LongTextsAreCutWholeCharactersAndEmptyPathsKeepDefaults) {
  std::string longValue;
  for (int i = 0; i < 300; ++i) longValue += "表";
  ini_.Write("[S]\r\nLong=" + longValue + "\r\n");
  ViewerSettings settings(ini_.Path().c_str(), true);
  char small[512];
  std::memset(small, 'x', sizeof small);
  settings.ReadText("S", "Long", small, sizeof small, "");
  EXPECT_EQ(std::strlen(small), 510u);  // 255 characters: the 256th would split
  EXPECT_EQ(std::string(small), longValue.substr(0, 510));

  // An IniFile with no path gives empty text rather than the default, but returns the default for
  // numbers.
  IniFile none;
  char text[8] = "x";
  none.GetText("S", "Long", text, sizeof text, "default");
  EXPECT_STREQ(text, "");
  EXPECT_EQ(none.GetInt("S", "K", 42), 42);
  none.WriteInt("S", "K", 1);  // nothing to write to
}

}  // namespace
