// The block factory, the plain tiles' pictures, and the tile passes.
#include <gtest/gtest.h>

#include <set>

#include "stage/BlockFactory.h"
#include "stage/BombBlocks.h"
#include "stage/PowerBlock.h"
#include "stage/TileBlocks.h"
#include "tests/support/stage/StageFixture.h"

namespace {

bool InList(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

// Places each of the 256 codes on a fresh map. It checks that a block appears exactly for codes
// outside the noBlock ranges, checks its solidity, and checks that it yields a draw call.
TEST(BlockFactory, EveryCodeMakesItsKindOfBlockAndDraws) {
  // Inclusive [first, last] ranges of codes that make no block; {5, 9} covers five codes. They
  // total 132 codes.
  const int noBlock[][2] = {{0, 0},     {5, 9},     {18, 25},   {34, 41},   {45, 45},   {50, 57},   {61, 63},
                            {66, 79},   {82, 95},   {98, 102},  {104, 109}, {113, 118}, {120, 125}, {130, 131},
                            {146, 149}, {162, 167}, {178, 183}, {194, 199}, {210, 215}, {226, 233}, {242, 250}};
  EngineStage stage;
  int made = 0;
  for (int code = 0; code < 256; ++code) {
    bool none = false;
    for (const auto& range : noBlock) none = none || (code >= range[0] && code <= range[1]);
    // A fresh map for each code keeps the previous block's drawing out of this code's DrawFrame.
    stage.EmptyMap(20, 15);
    Block* block = stage.Place(static_cast<std::uint8_t>(code), 5, 5);
    ASSERT_EQ(block == nullptr, none) << code;
    if (block == nullptr) continue;
    ++made;
    int solidity = 1;
    // Solidity defaults to 1; these two disjoint lists expect 2 and 0 instead.
    if (InList(code, {2, 132, 137, 153, 169, 141, 157, 173, 142, 158, 174, 185, 201, 217, 202, 203, 204})) solidity = 2;
    if (InList(code, {136, 152, 168, 143, 159, 175, 150, 151, 184, 200, 216, 218, 219, 220, 251})) solidity = 0;
    if (code == 97) solidity = 0;  // solid only while the bomb timer runs
    EXPECT_EQ(block->solidity, solidity) << code;
    // Any non-empty list of draw calls from the headless device counts as drawing.
    const bool draws = !stage.DrawFrame().empty();
    EXPECT_EQ(draws, code != 119) << code;  // 119: the invisible solid block
  }
  // 256 codes minus the 132 in the ranges.
  EXPECT_EQ(made, 124);
}

TEST(BlockFactory, TilePiecesAndLandingKinds) {
  // One third as a float, so pieces cut into thirds compare within EXPECT_FLOAT_EQ's tolerance.
  const float t = 0.33333334f;
  struct Case {
    int code;
    TexRect rect;
    int landingKind;
  };
  const Case cases[] = {
      {238, {0.0f, 0.0f, 0.5f, 0.5f}, 2},      // big ice (1, 1)
      {255, {0.5f, 0.5f, 1.0f, 1.0f}, 2},      // big ice (0, 0)
      {253, {0.0f, 0.0f, 1.0f, 1.0f}, 2},      // small ice
      {139, {0.0f, 0.25f, 0.5f, 0.5f}, 1},     // cliff_fix (0, 1)
      {187, {0.5f, 0.25f, 1.0f, 0.5f}, 1},     // cliff_fix_die (1, 1)
      {189, {0.0f, 0.0f, t, t}, 1},            // rock 7: top left
      {223, {2 * t, 2 * t, 3 * t, 3 * t}, 1},  // rock 3: bottom right
      {44, {0.0f, 2 * t, 0.5f, 3 * t}, 1},     // pipe (1, 2, 2)
      {29, {0.5f, 0.0f, 1.0f, t}, 1},          // pipe (0, 0, 0)
      {145, {0.125f, 0.5f, 0.25f, 1.0f}, 1},   // board (1, 0)
      {240, {0.875f, 0.0f, 1.0f, 0.5f}, 1},    // board (7, 1)
      {137, {0.0f, 0.5f, t, 1.0f}, 1},         // one-way cloud: the lower half
      {136, {0.0f, 0.0f, t, 0.5f}, 1},         // decoration cloud: the upper half
      {174, {2 * t, 0.0f, 3 * t, 0.5f}, 1},    // grass ledge 2
      {141, {0.0f, 0.0f, t, 0.5f}, 2},         // snow ledge 0
      {135, {0.0f, 2 * t, 1.0f, 3 * t}, 1},    // wood pole 2
      {175, {2 * t, 0.0f, 3 * t, 1.0f}, 1},    // cliff decoration 2
  };
  EngineStage stage;
  for (const Case& c : cases) {
    // Every case uses cell (1, 1).
    Block* block = stage.Place(static_cast<std::uint8_t>(c.code), 1, 1);
    const TilePicture* picture = nullptr;
    // The three casts run one after another, and the last one that matches sets the picture.
    if (auto* solid = dynamic_cast<SolidTile*>(block)) picture = &solid->picture;
    if (auto* oneWay = dynamic_cast<OneWayTile*>(block)) picture = &oneWay->picture;
    if (auto* decor = dynamic_cast<DecorTile*>(block)) picture = &decor->picture;
    ASSERT_NE(picture, nullptr) << c.code;
    EXPECT_FLOAT_EQ(picture->Rect().left, c.rect.left) << c.code;
    EXPECT_FLOAT_EQ(picture->Rect().top, c.rect.top) << c.code;
    EXPECT_FLOAT_EQ(picture->Rect().right, c.rect.right) << c.code;
    EXPECT_FLOAT_EQ(picture->Rect().bottom, c.rect.bottom) << c.code;
    EXPECT_EQ(block->landingKind, c.landingKind) << c.code;
  }
}

// Joined strips and stacks choose their texture piece from same-code neighbours at the first draw,
// and keep it afterwards.
TEST(TileBlocks, JoinedStripsAndRowCyclesChooseTheirPieceAtTheFirstDraw) {
  EngineStage stage;
  // Assumes the cell holds one of the three tile types; the last cast is not checked.
  auto rect = [&](int column, int row) {
    Block* block = CellBlock(*stage.state, column, row);
    if (auto* solid = dynamic_cast<SolidTile*>(block)) return solid->picture.Rect();
    if (auto* decor = dynamic_cast<DecorTile*>(block)) return decor->picture.Rect();
    return dynamic_cast<OneWayTile*>(block)->picture.Rect();
  };
  // Columns 2 to 4 form one run; column 8 stands alone.
  for (int column : {2, 3, 4, 8}) stage.Place(127, column, 3);  // needles pointing up
  // A different code beside column 4 does not join its run.
  stage.Place(110, 5, 3);                                       // pointing down: another code
  stage.Place(126, 10, 1);                                      // pointing left, stacked
  stage.Place(126, 10, 2);
  stage.Place(252, 0, 6);  // Garnel blocks from the map's left edge
  stage.Place(252, 1, 6);
  stage.Place(132, 12, 6);  // a lone wooden floor
  stage.Place(150, 14, 9);  // back pole, row 9
  stage.Place(151, 15, 5);  // back board, row 5
  stage.DrawFrame();

  struct Case {
    const char* what;
    int column, row;
    float from;
    bool across;
  };
  // Across: a quarter-wide piece starting at `from` at full height, so the strip middle spans 0.25
  // to 0.5. Otherwise the piece starts at `from` from the top at full width. Lone pieces take
  // 0.75.
  const Case cases[] = {
      {"strip start", 2, 3, 0.0f, true},         {"strip middle", 3, 3, 0.25f, true},
      {"strip end", 4, 3, 0.5f, true},           {"lone needle", 8, 3, 0.75f, true},
      {"other code beside", 5, 3, 0.75f, true},  {"stack bottom", 10, 1, 0.5f, false},
      {"stack top", 10, 2, 0.0f, false},         {"at the left edge", 0, 6, 0.0f, true},
      {"its neighbour", 1, 6, 0.5f, true},       {"lone floor", 12, 6, 0.75f, true},
      {"back pole, row 9", 14, 9, 0.75f, false}, {"back board, row 5", 15, 5, 0.5f, false},
  };
  for (const Case& c : cases) {
    TexRect r = rect(c.column, c.row);
    if (c.across) {
      EXPECT_FLOAT_EQ(r.left, c.from) << c.what;
      EXPECT_FLOAT_EQ(r.right, c.from + 0.25f) << c.what;
      EXPECT_FLOAT_EQ(r.bottom - r.top, 1.0f) << c.what;
    } else {
      EXPECT_FLOAT_EQ(r.top, c.from) << c.what;
      EXPECT_FLOAT_EQ(r.right - r.left, 1.0f) << c.what;
    }
  }
  // The loop does not check the height of vertical pieces; the back pole's piece ends at 0.875.
  EXPECT_FLOAT_EQ(rect(14, 9).bottom, 0.875f);  // one eighth

  // Later draws keep the piece even when the neighbours change.
  stage.state->CurrentArea()->Cell(3, 3)->Release();
  stage.DrawFrame();
  EXPECT_FLOAT_EQ(rect(2, 3).left, 0.0f);
}

// A map of probe blocks with the camera at (x, y).
struct ProbeMap {
  // Fills every cell with probe blocks and installs a camera that is not added to any task list.
  ProbeMap(int width, int height, float x, float y) {
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), 'p'));
    BuildGrid(state, rows);
    state.camera.Reset(new Camera);
    state.camera->viewX = x;
    state.camera->viewY = y;
  }
  // Cells updated or drawn, as "column,row".
  std::set<std::pair<int, int>> Touched(bool drawn) {
    std::set<std::pair<int, int>> cells;
    AreaMap& map = *state.CurrentArea();
    for (int c = 0; c < map.width; ++c)
      for (int r = 0; r < map.height; ++r) {
        ProbeBlock* probe = ProbeAt(state, c, r);
        // Drawn cells are those with any recorded draw; updated cells are those updated at least
        // once.
        if (probe != nullptr && (drawn ? !probe->draws.empty() : probe->updates > 0)) cells.insert({c, r});
      }
    return cells;
  }
  GameState state;
};

TEST(TilePass, UpdateWindowAndDrawnCells) {
  ProbeMap atOrigin(50, 40, 0.0f, 0.0f);
  atOrigin.state.UpdateTiles();
  atOrigin.state.DrawTiles();
  std::set<std::pair<int, int>> updated = atOrigin.Touched(false);
  // The update pass covers 30 × 25 cells from the view origin, beyond the 20 × 15 that are drawn;
  // (29, 24) is its far corner.
  EXPECT_EQ(updated.size(), 30u * 25u);
  EXPECT_TRUE(updated.count({29, 24}));
  EXPECT_EQ(atOrigin.Touched(true).size(), 20u * 15u);
  // The draw position is (column − viewX) × 32 and (row − viewY) × 32, so (2, 3) lands at (64,
  // 96).
  EXPECT_EQ(ProbeAt(atOrigin.state, 2, 3)->draws.at(0), std::make_pair(64.0f, 96.0f));

  ProbeMap halfway(50, 40, 3.5f, 0.0f);
  halfway.state.DrawTiles();
  std::set<std::pair<int, int>> drawn = halfway.Touched(true);
  // A view starting mid-cell draws 21 columns, 3 through 23. Column 3 lands at (3 − 3.5) × 32 =
  // −16.
  EXPECT_EQ(drawn.size(), 21u * 15u);
  EXPECT_TRUE(drawn.count({3, 0}) && drawn.count({23, 14}) && !drawn.count({24, 0}));
  EXPECT_EQ(ProbeAt(halfway.state, 3, 0)->draws.at(0), std::make_pair(-16.0f, 0.0f));

  // A view origin left of and below a small map draws each cell once.
  ProbeMap small(5, 4, -0.5f, -0.5f);
  small.state.DrawTiles();
  // Each of the 5 × 4 cells is drawn once at (c + 0.5) × 32, (r + 0.5) × 32.
  EXPECT_EQ(small.Touched(true).size(), 20u);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 4; ++r) {
      const auto& draws = ProbeAt(small.state, c, r)->draws;
      ASSERT_EQ(draws.size(), 1u);
      EXPECT_EQ(draws[0], std::make_pair(16.0f + 32.0f * c, 16.0f + 32.0f * r));
    }
}

TEST(TilePass, DestroyedBlocksLeaveWhenTheWindowReachesThem) {
  ProbeMap map(60, 10, 0.0f, 0.0f);
  CellBlock(map.state, 5, 5)->destroyed = 1;
  // Column 45 lies outside the 30-column window seen from viewX 0.
  CellBlock(map.state, 45, 5)->destroyed = 1;
  map.state.UpdateTiles();
  EXPECT_EQ(CellBlock(map.state, 5, 5), nullptr);
  ASSERT_NE(CellBlock(map.state, 45, 5), nullptr);
  // Outside the window a block is neither updated nor removed.
  EXPECT_EQ(ProbeAt(map.state, 45, 5)->updates, 0);
  // From viewX 30 the window reaches column 45.
  map.state.camera->viewX = 30.0f;
  map.state.UpdateTiles();
  EXPECT_EQ(CellBlock(map.state, 45, 5), nullptr);
}

TEST(TilePass, ResetBlocksReachesEveryCell) {
  EngineStage stage;
  stage.EmptyMap(60, 30);
  // Opposite corners of a 60 × 30 map, so a reset limited to a window would miss one of them.
  auto* power = static_cast<Block*>(stage.Place(16, 59, 29));
  auto* bomb = dynamic_cast<BombBlock*>(stage.Place(112, 0, 0));
  // The hits come first so that the reset has state to restore.
  power->HitFromBelow();
  bomb->FrontHit();
  stage.state->CurrentArea()->ResetBlocks();
  EXPECT_EQ(bomb->armed, 1);
  EXPECT_EQ(dynamic_cast<PowerBlock*>(power)->hasItem, 1);
}

}  // namespace
