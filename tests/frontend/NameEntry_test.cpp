/*
 * Checks the name entry's grid of six rows of sixteen characters, and how one frame of held keys
 * moves the cursor, types, erases and jumps. Each case sets the cursor, name and done flag
 * directly, runs its frames through the headless input, and compares the outcome.
 */
#include "frontend/NameEntry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/frontend/FrontEndFixture.h"

namespace {

constexpr std::uint8_t kKeyLeft = 203;
constexpr std::uint8_t kKeyRight = 205;
constexpr std::uint8_t kKeyLeftShift = 42;  // button 6: to the end cell

class NameEntryTest : public FrontEndTest {
 protected:
  // Holds every key of the frame through one update of the entry.
  void Frame(const std::vector<std::uint8_t>& keys) {
    // All keys of a frame are held for the same engine update, and the entry reads them in its own
    // Update. Releasing them and updating again lets the next frame press them afresh.
    for (std::uint8_t key : keys) HeadlessInputDevices::Current()->SetKey(key, true);
    engine->Update();
    entry.Update();
    for (std::uint8_t key : keys) HeadlessInputDevices::Current()->SetKey(key, false);
    engine->Update();
  }

  NameEntry entry;
};

TEST_F(NameEntryTest, GridIsSixRowsOfSixteenEndingInTheEndCell) {
  for (const std::string& row : entry.grid) EXPECT_EQ(16u, row.size());
  // The end cell, byte 1, sits at column 15, and columns 11 to 14 are spaces.
  EXPECT_EQ("(){}[]<>&\\|    \x01", entry.grid[5]);
  EXPECT_EQ("0123456789#!?'^$", entry.grid[4]);
}

TEST_F(NameEntryTest, EachFrameMovesThenTypesThenErasesThenJumps) {
  struct Case {
    int column, row;
    std::string name;
    std::vector<std::vector<std::uint8_t>> frames;
    int wantColumn, wantRow;
    std::string wantName;
    int wantDone;
  };
  // Moves wrap at both edges: left from column 0 goes to 15 and up from row 0 to 5. Within a
  // frame, moving comes before typing (right then OK at column 0 types column 1), typing before
  // erasing (OK with cancel leaves the name), and typing before jumping (shift with OK types at 4,
  // 2, then jumps). OK on the end cell and cancel on an empty name set done.
  const std::vector<Case> cases = {
      {0, 0, "", {{kKeyLeft}}, 15, 0, "", 0},
      {0, 0, "", {{FrontEndTest::kKeyUp}}, 0, 5, "", 0},
      {15, 5, "", {{kKeyRight, FrontEndTest::kKeyDown}}, 0, 0, "", 0},
      {0, 0, "", {{kKeyRight, FrontEndTest::kKeyZ}}, 1, 0, "B", 0},
      {3, 3, "Q", {{FrontEndTest::kKeyZ}}, 3, 3, "Qt", 0},
      {11, 5, "AB", {{FrontEndTest::kKeyZ}}, 11, 5, "AB ", 0},
      {15, 5, "AB", {{FrontEndTest::kKeyZ}}, 15, 5, "AB", 1},
      {2, 1, "AB", {{FrontEndTest::kKeyX}}, 2, 1, "A", 0},
      {2, 1, "", {{FrontEndTest::kKeyX}}, 2, 1, "", 1},
      {4, 2, "AB", {{FrontEndTest::kKeyZ, FrontEndTest::kKeyX}}, 4, 2, "AB", 0},
      {4, 2, "AB", {{kKeyLeftShift}}, 15, 5, "AB", 0},
      {4, 2, "AB", {{kKeyLeftShift, FrontEndTest::kKeyZ}}, 15, 5, "ABe", 0},
      {4, 2, "AB", {{kKeyLeftShift}, {FrontEndTest::kKeyZ}}, 15, 5, "AB", 1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    entry.column = c.column;
    entry.row = c.row;
    entry.name = c.name;
    // Every case reuses the same entry, so done left set by an earlier case must be cleared.
    entry.done = 0;
    for (const std::vector<std::uint8_t>& keys : c.frames) Frame(keys);
    EXPECT_EQ(c.wantColumn, entry.column) << "case " << i;
    EXPECT_EQ(c.wantRow, entry.row) << "case " << i;
    EXPECT_EQ(c.wantName, entry.GetName()) << "case " << i;
    EXPECT_EQ(c.wantDone, entry.done) << "case " << i;
  }
}

}  // namespace
