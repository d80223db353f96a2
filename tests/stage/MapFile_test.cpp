// The map tool's descriptions and files, read back as the game reads them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/TextTokens.h"
#include "stage/MapFile.h"
#include "tools/maptool/StageText.h"
#include "tools/maptool/StageWriter.h"

namespace {

// Three named cells carry block and object codes, and c is given in hex. One map with scene and
// music lines follows, then a 3 x 2 grid written top row first. '.' has no cell line and is
// accepted; it reads back as codes 0, 0.
const char* const kThreeByTwo =
    "time 120\n"
    "cell a 1 2\n"
    "cell b 3 4 // a comment\n"
    "cell c 0x81 0xFF\n"
    "map first\n"
    "scene 97\n"
    "music 144\n"
    "grid\n"
    "ab.\n"
    ".bc\n"
    "end\n";

TEST(MapFile, ThreeByTwoMapIsTwentyTwoBytesTopRowFirst) {
  StageDescription stage = ParseStageText(kThreeByTwo, "test");
  ASSERT_EQ(stage.maps.size(), 1u);
  std::vector<std::uint8_t> bytes = EncodeMap(stage.maps[0]);
  // The file is a 10-byte header plus 3 × 2 cells of 2 bytes each: 10 + 12 = 22.
  ASSERT_EQ(bytes.size(), 22u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QDVM");

  MapFileView view;
  ASSERT_TRUE(ReadMapFile(bytes.data(), bytes.size(), view));
  EXPECT_EQ(view.width, 3);
  EXPECT_EQ(view.height, 2);
  EXPECT_EQ(view.sceneKind, 97);
  EXPECT_EQ(view.musicCode, 144);
  // The first cell pair of the file is cell (0, 1), the last cell (2, 0).
  EXPECT_EQ(bytes[10], 1);
  EXPECT_EQ(bytes[11], 2);
  EXPECT_EQ(view.BlockCode(0, 1), 1);
  EXPECT_EQ(view.ObjectCode(1, 1), 4);
  EXPECT_EQ(view.BlockCode(0, 0), 0);
  EXPECT_EQ(view.BlockCode(2, 0), 0x81);
  EXPECT_EQ(view.ObjectCode(2, 0), 0xFF);
  // The last pair, bytes 20 and 21, is 'c' at (2, 0), the grid's bottom right.
  EXPECT_EQ(bytes[20], 0x81);
  EXPECT_EQ(bytes[21], 0xFF);
}

TEST(MapFile, TimeFileEndsAfterTheNumberSoTheNumberIsRead) {
  StageDescription stage = ParseStageText(kThreeByTwo, "test");
  ASSERT_TRUE(stage.hasTime);
  // 120, -1 and 0 must each read back exactly. value starts at 12345 so that an unread number
  // would show.
  for (int seconds : {stage.time, -1, 0}) {
    std::string text = EncodeTime(seconds);
    EXPECT_EQ(text.substr(text.size() - 3), ";\r\n");
    MemoryByteSource source(text.data(), text.size());
    int value = 12345;
    EXPECT_EQ(ReadIntToken(source, value, ';'), 0);
    EXPECT_EQ(value, seconds);
  }
}

TEST(MapFile, MalformedFilesAreNotMaps) {
  // The header is the magic, width and height as low byte then high byte, and two zero bytes. The
  // case list calls the last of these the music byte.
  auto header = [](int width, int height) {
    return std::vector<std::uint8_t>{'Q',
                                     'D',
                                     'V',
                                     'M',
                                     static_cast<std::uint8_t>(width),
                                     static_cast<std::uint8_t>(width >> 8),
                                     static_cast<std::uint8_t>(height),
                                     static_cast<std::uint8_t>(height >> 8),
                                     0,
                                     0};
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool map;
  };
  std::vector<std::uint8_t> noMusic = header(0, 0);
  noMusic.pop_back();
  std::vector<std::uint8_t> full = header(2, 2);
  // 2 × 2 cells need 10 + 2 × 2 × 2 = 18 bytes.
  full.resize(18, 7);
  std::vector<std::uint8_t> shortByOne = full;
  shortByOne.pop_back();
  std::vector<std::uint8_t> trailing = full;
  trailing.push_back(9);
  std::vector<std::uint8_t> wrongMagic = full;
  wrongMagic[3] = 'X';
  std::vector<std::uint8_t> tooWide = header(4097, 1);
  // 4097 columns fail even with every cell present, while 4096 pass.
  tooWide.resize(10 + 2 * 4097, 0);
  std::vector<std::uint8_t> widest = header(4096, 1);
  widest.resize(10 + 2 * 4096, 0);
  // A header claiming 65535 x 65535 cells over a few bytes.
  std::vector<std::uint8_t> huge = header(65535, 65535);
  // A file at least as long as its cells need is a map, even with bytes after them. One byte short
  // is not.
  const Case cases[] = {
      {"empty", {}, false},
      {"magic only", {'Q', 'D', 'V', 'M'}, false},
      {"header without the music byte", noMusic, false},
      {"0 x 0", header(0, 0), true},
      {"2 x 2", full, true},
      {"2 x 2 with a byte after", trailing, true},
      {"2 x 2 short by a byte", shortByOne, false},
      {"wrong magic", wrongMagic, false},
      {"4097 wide", tooWide, false},
      {"4096 wide", widest, true},
      {"65535 x 65535 in 10 bytes", huge, false},
  };
  for (const Case& c : cases) {
    MapFileView view;
    EXPECT_EQ(ReadMapFile(c.bytes.data(), c.bytes.size(), view), c.map) << c.what;
  }
}

TEST(MapFile, DescriptionErrorsNameTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"map a\ngrid\n.x.\nend\n", "test:3: no cell line for 'x'"},
      {"map a\ngrid\n...\n..\nend\n", "test:4: rows differ in width"},
      {"map a\ngrid\n...\n", "test:2: grid without end"},
      {"cell x 256\n", "test:1: 256 is outside 0..255"},
      {"map a\nmap a\n", "test:2: map a is described twice"},
      {"map A\n", "test:1: map needs a lower-case name"},
      {"scene 1\n", "test:1: no map line before this"},
      {"map a\n", "test:1: map a has no grid"},
      {"map a\ngrid\nend\n", "test:3: empty grid"},
      {"time 5 6\n", "test:1: unexpected 6"},
  };
  for (const Case& c : cases) {
    try {
      ParseStageText(c.text, "test");
      // Reached only when parsing does not throw.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
