/*
 * Tests zero-padded number formatting and the seven cell texts that CellTextsOf makes from a
 * replay. Each replay is written into a BaseFolder and loaded in read mode first.
 */
#include "plugins/replay/ReplayColumns.h"

#include <gtest/gtest.h>

#include "frontend/ReplayFile.h"
#include "tests/frontend/ReplayFixture.h"
#include "tests/support/BaseFolder.h"

TEST(ReplayColumns, FormatZeroPaddedUnsigned) {
  struct Case {
    std::uint32_t value;
    int width;
    const char* text;
  };
  // The width is a minimum: 0 pads nothing, and 12345 at width 4 is not cut.
  const Case cases[] = {{0, 0, "0"}, {3, 2, "03"}, {7, 4, "0007"}, {12345, 4, "12345"}, {4294967295u, 0, "4294967295"}};
  for (const Case& c : cases)
    EXPECT_EQ(FormatZeroPaddedUnsigned(c.value, c.width), c.text) << c.value << " " << c.width;
}

TEST(ReplayColumns, CellsOfALoadedReplay) {
  BaseFolder folder;
  struct Case {
    ReplayFields fields;
    ReplayCellTexts cells;
  };
  // In every case the first and last cells are empty, and a five-digit year and the largest 32-bit
  // number show in full.
  const Case cases[] = {
      {kFixtureFields, {"", "AB", "2006/03/09", "2-5-1", "12345", "50", ""}},
      {{"", 2007, 1, 1, 0, 0, 0, 0, 0, ""}, {"", "", "2007/01/01", "0-0-0", "0", "0", ""}},
      {{"Kelvra", 12345, 12, 31, 4294967295u, 100, 7, 10, 11, "xy"},
       {"", "Kelvra", "12345/12/31", "7-10-11", "4294967295", "100", ""}},
  };
  for (const Case& c : cases) {
    folder.Write("r.rpy", ReplayFileBytes(c.fields));
    ReplayFile replay(ReplayFile::kRead);
    ASSERT_TRUE(replay.Load("r.rpy"));
    EXPECT_EQ(CellTextsOf(replay), c.cells) << c.fields.name;
  }
}
