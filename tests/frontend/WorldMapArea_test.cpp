/*
 * Checks the world map's areas of cells: the fixed links between cells, their screen positions,
 * the new-game states, and how ApplyStageResult changes a cell and opens the cell behind the exit
 * taken. Each area is built by Init. The areaOpen array stands beside the areas, and
 * ApplyStageResult updates both together. It also checks that the ScrambledInt and MaskedInt
 * holders used for cell numbers read back any 32-bit value as it was set.
 */
#include "frontend/WorldMapArea.h"

#include <gtest/gtest.h>

#include "frontend/MaskedInt.h"
#include "frontend/ScrambledInt.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

class WorldMapAreaTest : public FrontEndTest {
 protected:
  WorldMapAreaTest() {
    // Each test starts from a fresh new-game map with only area 0 open.
    for (int a = 0; a < WorldMapArea::kAreas; ++a) areas[a].Init(a, nullptr);
  }

  // Reads the state through its holder's Get, the same way the map code does.
  int StateOf(int area, int column, int row) const { return areas[area].Cell(column, row).state.Get(); }

  WorldMapArea areas[WorldMapArea::kAreas];
  std::uint8_t areaOpen[WorldMapArea::kAreas] = {1, 0, 0, 0, 0, 0, 0, 0};
};

struct Place {
  int area, column, row;
};
bool operator==(const Place& a, const Place& b) { return a.area == b.area && a.column == b.column && a.row == b.row; }

// The links that replace the defaults, as the map's design lists them:
// cell, exit, the cell it opens.
const struct {
  Place from;
  int exit;
  Place to;
} kDesignLinks[] = {
    {{0, 2, 0}, 1, {0, 2, 1}}, {{0, 0, 1}, 1, {0, 0, 0}}, {{0, 0, 1}, 2, {3, 0, 0}}, {{0, 1, 1}, 1, {0, 0, 1}},
    {{0, 1, 1}, 2, {2, 0, 0}}, {{0, 2, 1}, 1, {0, 1, 1}}, {{0, 2, 1}, 2, {1, 0, 0}}, {{1, 0, 0}, 2, {1, 0, 1}},
    {{1, 1, 0}, 2, {1, 1, 1}}, {{1, 2, 0}, 1, {1, 2, 1}}, {{1, 2, 1}, 1, {4, 0, 0}}, {{2, 0, 0}, 2, {2, 0, 1}},
    {{2, 1, 0}, 2, {2, 1, 1}}, {{2, 2, 0}, 1, {2, 2, 1}}, {{2, 2, 1}, 1, {5, 0, 0}}, {{3, 0, 0}, 2, {3, 0, 1}},
    {{3, 1, 0}, 2, {3, 1, 1}}, {{3, 2, 0}, 1, {3, 2, 1}}, {{3, 2, 1}, 1, {6, 0, 0}}, {{4, 0, 0}, 2, {4, 0, 1}},
    {{4, 2, 0}, 2, {4, 2, 1}}, {{4, 3, 0}, 1, {4, 3, 1}}, {{4, 3, 1}, 1, {7, 0, 0}}, {{5, 0, 0}, 2, {5, 0, 1}},
    {{5, 2, 0}, 2, {5, 2, 1}}, {{5, 3, 0}, 1, {5, 3, 1}}, {{5, 3, 1}, 1, {7, 0, 0}}, {{6, 0, 0}, 2, {6, 0, 1}},
    {{6, 2, 0}, 2, {6, 2, 1}}, {{6, 3, 0}, 1, {6, 3, 1}}, {{6, 3, 1}, 1, {7, 0, 0}}, {{7, 0, 0}, 2, {7, 0, 1}},
    {{7, 2, 0}, 2, {7, 0, 1}}, {{7, 3, 0}, 1, {7, 3, 1}}, {{7, 3, 1}, 1, {7, 0, 0}},
};

TEST_F(WorldMapAreaTest, CellsHaveTheDesignedLinksPlacesAndANewGameState) {
  for (int a = 0; a < WorldMapArea::kAreas; ++a) {
    // Areas 0 to 3 have three columns and areas 4 to 7 have four.
    EXPECT_EQ(a < 4 ? 3 : 4, areas[a].columns);
    for (int c = 0; c < areas[a].columns; ++c) {
      for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(testing::Message() << a << "-" << c << "-" << r);
        const WorldMapCell& cell = areas[a].Cell(c, r);
        Place exit1 = {a, c + 1, r};
        Place exit2 = {WorldMapCell::kNoArea, c, r + 1};
        for (const auto& link : kDesignLinks) {
          if (!(link.from == Place{a, c, r})) continue;
          (link.exit == 1 ? exit1 : exit2) = link.to;
        }
        EXPECT_EQ(exit1, (Place{cell.exit1Area, cell.exit1Column, cell.exit1Row}));
        EXPECT_EQ(exit2, (Place{cell.exit2Area, cell.exit2Column, cell.exit2Row}));
        // Exit 1 must always land on a real cell. Because the last column has no next column, each
        // last-column cell needs a design link, for example (0,2,0) to (0,2,1).
        EXPECT_TRUE(WorldMapArea::IsCell(exit1.area, exit1.column, exit1.row));
        if (cell.HasExit2()) {
          EXPECT_TRUE(WorldMapArea::IsCell(exit2.area, exit2.column, exit2.row));
        }
        // Only the first cell, (0,0,0), starts in state 1; every other cell is locked.
        EXPECT_EQ(a == 0 && c == 0 && r == 0 ? 1 : 0, cell.state.Get());
        EXPECT_EQ(0u, cell.highScore.Get());
      }
    }
  }
  // Three-column areas step 100 apart (220 to 420) and four-column areas 75 apart (207.5 to
  // 432.5), both centred on x = 320. Rows sit at y = 165 and 315.
  EXPECT_FLOAT_EQ(220.0f, areas[0].Cell(0, 0).x);
  EXPECT_FLOAT_EQ(420.0f, areas[0].Cell(2, 1).x);
  EXPECT_FLOAT_EQ(207.5f, areas[4].Cell(0, 0).x);
  EXPECT_FLOAT_EQ(432.5f, areas[4].Cell(3, 0).x);
  EXPECT_FLOAT_EQ(165.0f, areas[4].Cell(0, 0).y);
  EXPECT_FLOAT_EQ(315.0f, areas[4].Cell(0, 1).y);
}

TEST_F(WorldMapAreaTest, ClearingEveryOpenCellThroughEveryExitOpensTheWholeMap) {
  // Passes repeat until no cell is left open or half cleared. Each pass clears every exit of each
  // such cell, and a two-exit cell goes 1 to 2 through exit 1 and then 2 to 4 through exit 2 in
  // the same pass.
  for (bool changed = true; changed;) {
    changed = false;
    for (int a = 0; a < WorldMapArea::kAreas; ++a) {
      for (int c = 0; c < areas[a].columns; ++c) {
        for (int r = 0; r < 2; ++r) {
          const WorldMapCell& cell = areas[a].Cell(c, r);
          if (cell.state.Get() == WorldMapCell::kLocked || cell.state.Get() == WorldMapCell::kDone) continue;
          for (int exit = 1; exit <= (cell.HasExit2() ? 2 : 1); ++exit) {
            ApplyStageResult(areas, areaOpen, a, c, r, exit);
            changed = true;
          }
        }
      }
    }
  }
  // Every area ends open and every cell ends kDone, so every cell can be reached from the first
  // one.
  for (int a = 0; a < WorldMapArea::kAreas; ++a) {
    EXPECT_EQ(1, areaOpen[a]) << a;
    for (int c = 0; c < areas[a].columns; ++c)
      for (int r = 0; r < 2; ++r) EXPECT_EQ(WorldMapCell::kDone, StateOf(a, c, r)) << a << c << r;
  }
}

TEST_F(WorldMapAreaTest, AResultChangesTheCellAndOpensTheCellBehindItsExit) {
  // (0, 2, 1) has both exits: 1 to (0, 1, 1), 2 to (1, 0, 0); (1, 2, 1) has
  // only exit 1, to (4, 0, 0).
  const Place twoExits = {0, 2, 1};
  const Place oneExit = {1, 2, 1};
  // kind is the exit cleared, and 0 means no clear; before and after are cell states. Traced for
  // two exits: exit 1 takes 1 to 2 and 3 to 4, and exit 2 takes 1 to 3 and 2 to 4. One exit: exit
  // 1 takes 1 straight to 4. The rows with targetArea 8 are kind 0 and exit 2 on the one-exit
  // cell.
  const struct {
    bool exit2;
    int kind;
    int before;
    int after;
    int targetArea;
  } cases[] = {
      {true, 0, 1, 1, 8},  {true, 1, 1, 2, 0},  {true, 1, 2, 2, 0},  {true, 1, 3, 4, 0},  {true, 1, 4, 4, 0},
      {true, 1, 0, 0, 0},  {true, 2, 1, 3, 1},  {true, 2, 2, 4, 1},  {true, 2, 3, 3, 1},  {true, 2, 4, 4, 1},
      {false, 0, 1, 1, 8}, {false, 1, 1, 4, 4}, {false, 1, 2, 2, 4}, {false, 1, 3, 3, 4}, {false, 1, 4, 4, 4},
      {false, 2, 1, 3, 8}, {false, 2, 2, 4, 8}, {false, 2, 3, 3, 8}, {false, 2, 0, 0, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "exit 2 " << c.exit2 << ", kind " << c.kind << ", state " << c.before);
    // Every case rebuilds the map and opens areas 0 and 1, so each case starts the same whatever
    // the one before did.
    for (int a = 0; a < WorldMapArea::kAreas; ++a) areas[a].Init(a, nullptr);
    std::uint8_t open[WorldMapArea::kAreas] = {1, 1, 0, 0, 0, 0, 0, 0};
    const Place cell = c.exit2 ? twoExits : oneExit;
    WorldMapCell& played = areas[cell.area].Cell(cell.column, cell.row);
    played.state.Set(c.before);
    EXPECT_EQ(c.targetArea, ApplyStageResult(areas, open, cell.area, cell.column, cell.row, c.kind));
    EXPECT_EQ(c.after, played.state.Get());
    // The panel animates exactly when the state changed.
    EXPECT_EQ(c.after != c.before, played.panel->IsChanging());
    if (c.targetArea != WorldMapCell::kNoArea) {
      EXPECT_EQ(1, open[c.targetArea]);
      const Place opened = c.kind == 1 ? Place{played.exit1Area, played.exit1Column, played.exit1Row}
                                       : Place{played.exit2Area, played.exit2Column, played.exit2Row};
      // The target cell's state is set to open whether or not it was locked.
      EXPECT_EQ(WorldMapCell::kOpen, StateOf(opened.area, opened.column, opened.row));
      // Already open: the same clear again opens nothing.
      EXPECT_EQ(WorldMapCell::kNoArea, ApplyStageResult(areas, open, cell.area, cell.column, cell.row, c.kind));
    } else if (!c.exit2) {
      EXPECT_EQ(0, open[4]);
      EXPECT_EQ(WorldMapCell::kLocked, StateOf(4, 0, 0));
    }
  }
}

TEST_F(WorldMapAreaTest, AnAreaIsPerfectWhenEverySpecialScoreIsExactly100) {
  WorldMapArea& area = areas[2];
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r) area.Cell(c, r).specialScore.Set(100);
  // Area 2 has three columns, so all six cells must hold exactly 100. Both 99 and 101 make the
  // area fail.
  EXPECT_TRUE(area.IsPerfect());
  area.Cell(1, 1).specialScore.Set(99);
  EXPECT_FALSE(area.IsPerfect());
  area.Cell(1, 1).specialScore.Set(101);
  EXPECT_FALSE(area.IsPerfect());
}

TEST(MapNumbersTest, ScrambledAndMaskedValuesReadBackAsSet) {
  // The values cover zero, the sign bit, all ones, and patterns set in the low or the high byte
  // only.
  for (std::uint32_t value : {0u, 1u, 0x5Au, 0x5A000000u, 0x12345678u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
    ScrambledInt scrambled;
    scrambled.Set(value);
    EXPECT_EQ(value, scrambled.Get());
    MaskedInt masked;
    masked.Set(static_cast<std::int32_t>(value));
    EXPECT_EQ(static_cast<std::int32_t>(value), masked.Get());
  }
  // A default-built holder reads as 0, the value that cells start from.
  EXPECT_EQ(0u, ScrambledInt().Get());
  EXPECT_EQ(0, MaskedInt().Get());
}

}  // namespace
