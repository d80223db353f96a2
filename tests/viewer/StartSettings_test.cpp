// The window, system and update keys read at start, with the desktop size
// given by the test.
#include "viewer/StartSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/TempIni.h"

namespace {

// Each Read writes the ini text unless it is empty, opens a new store on the file and fills window
// and update from it; Flushed saves the store and returns the file's text, so it must follow Read.
class StartSettingsTest : public ::testing::Test {
 protected:
  // Reads the settings from an ini text on a 1024 x 768 desktop.
  void Read(const std::string& iniText) {
    if (!iniText.empty()) ini_.Write(iniText);
    store_ = std::make_unique<ViewerSettings>(ini_.Path().c_str(), true);
    ReadStartSettings(*store_, window, update, 1024, 768, "C:\\ZORVE");
  }

  std::string Flushed() {
    store_->Flush();
    return ini_.Read();
  }

  WindowSettings window;
  UpdateSettings update;

 private:
  TempIni ini_;
  std::unique_ptr<ViewerSettings> store_;
};

// Without a file every field takes its default, and flushing writes those defaults back, the start
// folder as LastDir.
TEST_F(StartSettingsTest, DefaultsWithoutAFile) {
  Read("");
  EXPECT_EQ(window.width, 640);
  EXPECT_EQ(window.height, 480);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.infoWidth, 320);
  EXPECT_EQ(window.infoHeight, 180);
  EXPECT_FALSE(window.fullScreen);
  EXPECT_STREQ(window.lastDir, "C:\\ZORVE");
  EXPECT_TRUE(window.readSubDir);
  EXPECT_TRUE(window.readRecent);
  EXPECT_EQ(update.timeOutSeconds, 30);
  EXPECT_FALSE(update.autoCheck);
  std::string written = Flushed();
  EXPECT_NE(written.find("[Window]"), std::string::npos);
  EXPECT_NE(written.find("TimeOut=30"), std::string::npos);
  EXPECT_NE(written.find("LastDir=C:\\ZORVE"), std::string::npos);
}

// On 1024 x 768 a 640 x 480 window keeps Left below 1024 - 640 = 384 and Top below 768 - 480 =
// 288, so 383 and 287 are kept and 384 and 288 fall back to 0; InfoWidth must lie within 10 to
// width - 4 and InfoHeight at most height - 4, so 637 and 477 fall back.
TEST_F(StartSettingsTest, ValuesOutsideTheirRangeFallBackToTheDefault) {
  struct Case {
    const char* ini;
    int width, left, top, infoWidth, infoHeight;
  } cases[] = {
      {"[Window]\r\nLeft=-32000\r\nTop=100\r\n", 640, 0, 100, 320, 180},
      {"[Window]\r\nLeft=5000\r\nWidth=640\r\n", 640, 0, 0, 320, 180},
      {"[Window]\r\nLeft=383\r\nTop=287\r\n", 640, 383, 287, 320, 180},
      {"[Window]\r\nLeft=384\r\nTop=288\r\n", 640, 0, 0, 320, 180},
      {"[Window]\r\nInfoWidth=5\r\nInfoHeight=476\r\n", 640, 0, 0, 320, 476},
      {"[Window]\r\nInfoWidth=637\r\nInfoHeight=477\r\n", 640, 0, 0, 320, 180},
      // The default lies outside 10..296 and is used all the same.
      {"[Window]\r\nWidth=300\r\nInfoWidth=400\r\n", 300, 0, 0, 320, 180},
      // Extreme sizes bound the ranges without overflow.
      {"[Window]\r\nWidth=-2147483648\r\nLeft=7\r\nInfoWidth=11\r\n", -2147483647 - 1, 7, 0, 320, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    Read(c.ini);
    EXPECT_EQ(window.width, c.width);
    // startWidth must equal the width read.
    EXPECT_EQ(window.startWidth, c.width);
    EXPECT_EQ(window.left, c.left);
    EXPECT_EQ(window.top, c.top);
    EXPECT_EQ(window.infoWidth, c.infoWidth);
    EXPECT_EQ(window.infoHeight, c.infoHeight);
  }
}

// TimeOut 0 is raised to 1, and the raised value is what flushing writes.
TEST_F(StartSettingsTest, TimeOutBelowOneIsReadAndWrittenBackAsOne) {
  Read("[Update]\r\nTimeOut=0\r\nProxyHost=proxy.local\r\nUseProxy=1\r\n[System]\r\nLastTab=7\r\nReadSubDir=0\r\n");
  EXPECT_EQ(update.timeOutSeconds, 1);
  EXPECT_TRUE(update.useProxy);
  EXPECT_STREQ(update.proxyHost, "proxy.local");
  EXPECT_EQ(window.lastTab, 7);
  EXPECT_FALSE(window.readSubDir);
  EXPECT_NE(Flushed().find("TimeOut=1\r\n"), std::string::npos);
}

}  // namespace
