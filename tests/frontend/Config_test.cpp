/*
 * Checks how Config loads the 23-byte config.dat: 16 key bytes, two little-endian 16-bit
 * thresholds, then three bytes mapped to frame skip, display colour and screen size. A missing
 * file yields the defaults and is written with them; an existing file is read but never rewritten.
 * Missing bytes of a short file count as zero and extra bytes are ignored. A path that cannot be
 * read as a file gives the defaults and is left as it is.
 */
#include "frontend/Config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class ConfigTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder_ / "config.dat"; }
  void WriteFile(const Bytes& bytes) const { folder_.Write("config.dat", bytes); }
  Bytes ReadFile() const { return folder_.Read("config.dat"); }

 private:
  TempFolder folder_;
};

Bytes KeysOf(const Config& config) { return Bytes(config.keys.Data(), config.keys.Data() + config.keys.Size()); }

// The whole file written for a missing config. Its first 16 bytes are the default key table; the
// rest are the default thresholds and the three mapped bytes.
const Bytes kDefaultFile = {0, 200, 0, 208, 0, 203, 0, 205, 0, 44, 0, 45, 0, 42, 0, 157, 244, 1, 244, 1, 60, 32, 0};

TEST_F(ConfigTest, AMissingFileGivesTheDefaultsAndIsWrittenWithThem) {
  Config config;
  config.Load(Path());
  EXPECT_EQ(KeysOf(config), Bytes(kDefaultFile.begin(), kDefaultFile.begin() + 16));
  EXPECT_EQ(config.threshold, 500);
  EXPECT_EQ(config.threshold2, 500);
  EXPECT_EQ(config.frameSkip, 0);
  EXPECT_EQ(config.displayColour, 1);
  EXPECT_EQ(config.smallScreen, 1);
  EXPECT_EQ(ReadFile(), kDefaultFile);

  // Loading the written file again must give the same values, so the defaults survive a round trip
  // through their own file format.
  Config reread;
  reread.Load(Path());
  EXPECT_EQ(KeysOf(reread), KeysOf(config));
  EXPECT_EQ(reread.threshold, config.threshold);
  EXPECT_EQ(reread.frameSkip, config.frameSkip);
  EXPECT_EQ(reread.displayColour, config.displayColour);
  EXPECT_EQ(reread.smallScreen, config.smallScreen);
}

TEST_F(ConfigTest, ReadsEveryFieldAndMapsTheLastThreeBytes) {
  Bytes file(23, 0);
  for (int i = 0; i < 16; ++i) file[i] = static_cast<std::uint8_t>(i + 1);
  // Bytes 16-17 and 18-19 are little-endian, so 0x34 then 0x12 read as 0x1234.
  file[16] = 0x34;
  file[17] = 0x12;
  file[18] = 0x78;
  file[19] = 0x56;
  // Among these rows, only depth 16 gives displayColour 0 and only size 1 gives smallScreen 0.
  // Rate 30 maps to 1, 20 to 2, and 60 and 50 to 0.
  const struct {
    std::uint8_t rate, depth, size;
    int frameSkip, displayColour, smallScreen;
  } cases[] = {
      {60, 32, 0, 0, 1, 1},
      {30, 16, 1, 1, 0, 0},
      {20, 24, 2, 2, 1, 1},
      {50, 0, 255, 0, 1, 1},
  };
  for (const auto& c : cases) {
    file[20] = c.rate;
    file[21] = c.depth;
    file[22] = c.size;
    WriteFile(file);
    Config config;
    config.Load(Path());
    EXPECT_EQ(KeysOf(config), Bytes(file.begin(), file.begin() + 16));
    EXPECT_EQ(config.threshold, 0x1234);
    EXPECT_EQ(config.threshold2, 0x5678);
    EXPECT_EQ(config.frameSkip, c.frameSkip) << int(c.rate);
    EXPECT_EQ(config.displayColour, c.displayColour) << int(c.depth);
    EXPECT_EQ(config.smallScreen, c.smallScreen) << int(c.size);
    EXPECT_EQ(ReadFile(), file);  // an existing file is never rewritten
  }
}

TEST_F(ConfigTest, MissingBytesOfAShortFileCountAsZeroAndExtraBytesAreIgnored) {
  Bytes file = kDefaultFile;
  file[20] = 30;
  file[22] = 1;
  // Sizes 0 and 10 cut into the keys, 17 keeps only the threshold's low byte, 21 ends after the
  // rate byte, and 22 stops just before the size byte.
  for (std::size_t size : {0, 10, 17, 21, 22}) {
    WriteFile(Bytes(file.begin(), file.begin() + size));
    Config config;
    config.Load(Path());
    Bytes keys(16, 0);
    std::copy(file.begin(), file.begin() + std::min<std::size_t>(size, 16), keys.begin());
    EXPECT_EQ(KeysOf(config), keys) << size;
    // At 17 the missing high byte counts as zero, leaving the low byte alone, 244; from 18 on both
    // bytes give 500. Frame skip needs byte 20, which holds 30 and so maps to 1.
    EXPECT_EQ(config.threshold, size >= 18 ? 500 : size == 17 ? 244 : 0) << size;
    EXPECT_EQ(config.frameSkip, size >= 21 ? 1 : 0) << size;
    // The size byte set to 1 lies outside every size here. A missing byte reads as 0, which maps
    // to 1.
    EXPECT_EQ(config.smallScreen, 1) << size;
  }

  // The four bytes past the 23rd are ignored, while byte 22, which is 1, still gives smallScreen
  // 0.
  Bytes oversized = file;
  oversized.insert(oversized.end(), {16, 16, 16, 16});
  WriteFile(oversized);
  Config config;
  config.Load(Path());
  EXPECT_EQ(config.frameSkip, 1);
  EXPECT_EQ(config.displayColour, 1);
  EXPECT_EQ(config.smallScreen, 0);
}

TEST_F(ConfigTest, AnUnreadableConfigIsLeftAloneAndTheDefaultsUsed) {
  // A folder under the file's name makes the read fail; the test then checks that Load neither
  // removes nor replaces it.
  fs::create_directory(Path());  // in the way of the file
  Config config;
  config.Load(Path());
  EXPECT_EQ(config.threshold, 500);
  EXPECT_TRUE(fs::is_directory(Path()));
}

}  // namespace
