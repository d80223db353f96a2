// The movement routines over small hand-made grids (the top row first).
#include <gtest/gtest.h>

#include "tests/support/stage/StageFixture.h"

namespace {

// The y axis grows upward here, so top is bottom plus height.
struct Box {
  float left, top, right, bottom;
};

Box Make(float left, float bottom, float width, float height) {
  return Box{left, bottom + height, left + width, bottom};
}

// The player's width and height in cells.
constexpr float kW = 0.75f;
constexpr float kH = 1.75f;

TEST(TileCollision, RightEdgeOnACellBorderReachesOnlyTheSweepBox) {
  // Rows are listed from the top, so the block '#' is at column 4 of row 1.
  GridStage grid({"......", "....#.", "......"});
  // The box covers column 4 only; its right edge lies on column 5's border.
  Box box = Make(4.0f, 0.5f, 1.0f, 1.0f);
  float vx = 0.25f, vy = 0.0f;
  // Moving right by 0.25 pushes the box back out of the block until its right edge is 4 and stops
  // vx; SweepMove returns 0.
  EXPECT_EQ(grid.state.SweepMove(box.left, box.top, box.right, box.bottom, 1.0f, 1.0f, vx, vy), 0);
  EXPECT_EQ(box.right, 4.0f);  // pushed out of the block in column 4
  EXPECT_EQ(vx, 0.0f);

  box = Make(4.0f, 0.5f, 1.0f, 1.0f);
  // The strict test finds the same block, reports kBlockedRight and pushes the box to the span
  // from 3 to 4.
  EXPECT_EQ(grid.state.SweepBoxStrict(box.left, box.top, box.right, box.bottom, 1.0f, 1.0f, 0.25f, 0.0f),
            kBlockedRight);
  EXPECT_EQ(box.right, 4.0f);
  EXPECT_EQ(box.left, 3.0f);

  // The box test leads with column 5, so the block in column 4 (off the
  // leading row) is never tested.
  EXPECT_EQ(grid.state.SweepBox(4.0f, 0.5f, 1.0f, 1.0f, 0.25f, 0.0f), 0u);
}

TEST(TileCollision, SweepBoxLeadsWithTheLeftColumnAndBottomRowAtRest) {
  // The box covers columns 2-3 and rows 1-2; at rest it leads with column 2
  // and row 1, and their shared corner cell is only a fallback.
  struct Case {
    int column, row;
    std::uint32_t bits;
  };
  const Case cases[] = {{2, 2, kBlockedUndecided}, {3, 1, kBlockedUndecided}, {2, 1, kBlockedUndecided}, {3, 2, 0}};
  for (const Case& c : cases) {
    std::vector<std::string> rows = {"......", "......", "......", "......"};
    // rows[3 - row] turns a row counted from the bottom into its index among the four strings: row
    // 1 is rows[2].
    rows[3 - static_cast<size_t>(c.row)][static_cast<size_t>(c.column)] = '#';
    GridStage grid(rows);
    EXPECT_EQ(grid.state.SweepBox(2.5f, 1.5f, 1.0f, 1.0f, 0.0f, 0.0f), c.bits) << c.column << "," << c.row;
  }
}

TEST(TileCollision, GroundMoveReportsWhatIsUnderfootAndStopsAtWalls) {
  // '-' one-way, '=' one-way ice, 'i' solid ice, '^' harmful top, '>'
  // harmful left side.
  const std::vector<std::string> rows = {"......", "-....>", "-=i^..", "######"};
  struct Case {
    const char* what;
    float left, bottom, vx;
    int form;
    std::uint32_t flags;
    float endLeft, endVx;
    int death;
  };
  // A bottom of 2 stands on row 1. The harmful cases set deathFlag. The edge cases clamp the box
  // to the map, which is 6 wide: 5.125 plus 0.25 stops at a left edge of 5.25, so the right edge
  // is 6. In row 0, only the dark form reports ground.
  const Case cases[] = {
      {"on a one-way floor", 0.1f, 2.0f, 0.0f, 0, 1, 0.1f, 0.0f, 0},
      {"on one-way ice", 1.1f, 2.0f, 0.0f, 0, 0x20000002u, 1.1f, 0.0f, 0},
      {"on solid ice", 2.1f, 2.0f, 0.0f, 0, 0x20000002u, 2.1f, 0.0f, 0},
      {"on a harmful top", 3.1f, 2.0f, 0.0f, 0, 0x80000001u, 3.1f, 0.0f, 1},
      {"into a harmful left side", 4.0f, 2.0f, 0.25f, 0, 0x80000000u, 4.25f, 0.0f, 1},
      {"a one-way floor never stops sideways", 1.25f, 2.0f, -0.25f, 0, 0x20000002u, 1.0f, -0.25f, 0},
      {"the map's left edge", 0.125f, 1.0f, -0.25f, 0, 1, 0.0f, 0.0f, 0},
      {"the map's right edge", 5.125f, 1.0f, 0.25f, 0, 1, 5.25f, 0.0f, 0},
      {"feet in row 0", 4.1f, 0.5f, 0.0f, 0, 0, 4.1f, 0.0f, 0},
      {"feet in row 0, dark form", 4.1f, 0.5f, 0.0f, 3, 1, 4.1f, 0.0f, 0},
  };
  for (const Case& c : cases) {
    GridStage grid(rows);
    grid.state.player.form = c.form;
    // right goes in as 0 and must come back as left plus kW, so MoveOnGround computes it itself.
    float left = c.left, right = 0.0f, vx = c.vx;
    EXPECT_EQ(grid.state.MoveOnGround(left, right, kW, c.bottom, kH, vx), c.flags) << c.what;
    EXPECT_FLOAT_EQ(left, c.endLeft) << c.what;
    EXPECT_FLOAT_EQ(right, c.endLeft + kW) << c.what;
    EXPECT_EQ(vx, c.endVx) << c.what;
    EXPECT_EQ(grid.state.deathFlag, c.death) << c.what;
  }
}

TEST(TileCollision, LandingTakesTheCentreCellOrTheNearerNeighbour) {
  // Row 0 holds a block at column 0, a gap at column 1 and ice at column 2.
  const std::vector<std::string> rows = {"......", "......", "#.i..."};
  struct Case {
    const char* what;
    float left;
    int result;
  };
  // Centres 0.475 over column 0; 1.325, which lies 0.325 into the gap and so nearer column 0; and
  // 1.675, nearer column 2, which is ice and gives the result 2.
  const Case cases[] = {
      {"centre over a block", 0.1f, 1},
      {"centre over a gap, leaning left", 0.95f, 1},
      {"centre over a gap, leaning right onto ice", 1.3f, 2},
  };
  for (const Case& c : cases) {
    GridStage grid(rows);
    // Falling from a bottom of 0.8 at -0.3, each case lands with its bottom on 1 and vy stopped.
    Box box = Make(c.left, 0.8f, kW, kH);
    float vx = 0.0f, vy = -0.3f;
    EXPECT_EQ(grid.state.SweepMove(box.left, box.top, box.right, box.bottom, kW, kH, vx, vy), c.result) << c.what;
    EXPECT_EQ(box.bottom, 1.0f) << c.what;
    EXPECT_EQ(vy, 0.0f) << c.what;
  }
}

TEST(TileCollision, AirMoveSweepsTheMovedBox) {
  GridStage grid({"......", "......", "#....."});
  Box box = Make(0.1f, 1.2f, kW, kH);
  float vx = 0.0f, vy = -0.5f;
  // The box falls by 0.5 from 1.2, lands on the block at column 0 with its bottom on 1, and its
  // top follows at 1 plus kH.
  EXPECT_EQ(grid.state.MoveInAir(box.left, box.top, box.right, box.bottom, kW, kH, vx, vy), 1);
  EXPECT_EQ(box.bottom, 1.0f);
  EXPECT_EQ(box.top, 1.0f + kH);
}

TEST(TileCollision, DarkFormNeverSinksBelowTheMap) {
  GridStage grid({"......", "......"});
  grid.state.player.form = 3;
  Box box = Make(4.1f, -0.2f, kW, kH);
  float vx = 0.0f, vy = -0.3f;
  // Below row 0, the dark form is lifted to a bottom of 0 and gets the result 2.
  EXPECT_EQ(grid.state.SweepMove(box.left, box.top, box.right, box.bottom, kW, kH, vx, vy), 2);
  EXPECT_EQ(box.bottom, 0.0f);
  EXPECT_EQ(box.top, kH);

  grid.state.player.form = 0;
  box = Make(4.1f, -0.2f, kW, kH);
  // The normal form gets 0, and the box is left at -0.2.
  EXPECT_EQ(grid.state.SweepMove(box.left, box.top, box.right, box.bottom, kW, kH, vx, vy), 0);
  EXPECT_EQ(box.bottom, -0.2f);
}

TEST(TileCollision, HeadHitBouncesOrSlipsPastTheCorner) {
  // The head rises into the block in column 2, row 3; 'p' answers a head hit
  // as told. centre: where the box's centre lies (its column is 2).
  struct Case {
    const char* what;
    const char* row3;
    bool stops;
    float centre;
    float left, top, vy;  // the caller's box and speed afterwards
  };
  // With the top at 3.25, the bottom is at 1.5; row 3 spans 3 to 4, so the head is in the block.
  const float moved = 3.25f;  // the top as the caller moved it
  // A stopping block pushes the top down to 3 and turns vy from 0.3 to -0.15. Being nudged left
  // leaves the right edge on 2, and being nudged right leaves the left edge on 3; in the other
  // cases the left edge stays where it was.
  const Case cases[] = {
      {"a stopping block over the centre", "..#...", true, 2.475f, 2.1f, 3.0f, -0.15f},
      {"0.55: nudged left", "..p...", false, 2.55f, 1.25f, moved, 0.3f},
      {"0.45, nothing to the left: nudged right", "..p...", false, 2.45f, 3.0f, moved, 0.3f},
      {"0.45, a block to the left: left rising", ".#p...", false, 2.45f, 2.075f, moved, 0.3f},
      {"0.35, a stopping block to the left", ".#p...", false, 2.35f, 1.975f, 3.0f, -0.15f},
      {"0.65, a stopping block to the right", "..p#..", false, 2.65f, 2.275f, 3.0f, -0.15f},
      {"0.65, nothing to the right: left rising", "..p...", false, 2.65f, 2.275f, moved, 0.3f},
  };
  for (const Case& c : cases) {
    GridStage grid({"......", c.row3, "......", "......", "......"});
    // ProbeAt finds no probe where the cell is not 'p', so the cases with '#' set nothing.
    if (ProbeBlock* probe = ProbeAt(grid.state, 2, 3)) probe->stopsHead = c.stops;
    Box box = Make(c.centre - kW / 2, moved - kH, kW, kH);
    float vx = 0.0f, vy = 0.3f;
    EXPECT_EQ(grid.state.SweepMove(box.left, box.top, box.right, box.bottom, kW, kH, vx, vy), 0) << c.what;
    EXPECT_FLOAT_EQ(box.left, c.left) << c.what;
    EXPECT_FLOAT_EQ(box.right, c.left + kW) << c.what;
    EXPECT_FLOAT_EQ(box.top, c.top) << c.what;
    EXPECT_FLOAT_EQ(vy, c.vy) << c.what;
  }
}

TEST(TileCollision, HipDropProbe) {
  // 'p' (column 1) answers the hip drop as told.
  struct Case {
    const char* what;
    float left;
    int answer;
    int form;
    int result;
    float endLeft, endBottom;
  };
  // Falling at -0.3 from 1.2 reaches 0.9 unless something holds the box at 1. Next to the block, a
  // box at 0.8 is pushed right to a left edge of 1. Over the empty column 3 of row 0, the dark
  // form stands at 1 with the result 2.
  const Case cases[] = {
      {"onto a block that holds", 0.1f, 2, 0, 2, 0.1f, 1.0f},
      {"onto a block that gives way", 1.1f, 1, 0, 1, 1.1f, 0.9f},
      {"beside a solid neighbour", 0.8f, 0, 0, 0, 1.0f, 0.9f},
      {"over nothing", 3.1f, 0, 0, 0, 3.1f, 0.9f},
      {"over nothing in row 0, dark form", 3.1f, 0, 3, 2, 3.1f, 1.0f},
  };
  for (const Case& c : cases) {
    // Row 0 holds a block at column 0 and the probe at column 1.
    GridStage grid({"....", "....", "#p.."});
    grid.state.player.form = c.form;
    ProbeAt(grid.state, 1, 0)->hipDropAnswer = c.answer;
    Box box = Make(c.left, 1.2f, kW, kH);
    float vy = -0.3f;
    EXPECT_EQ(grid.state.HipDropProbe(box.left, box.top, box.right, box.bottom, kW, kH, vy), c.result) << c.what;
    EXPECT_FLOAT_EQ(box.left, c.endLeft) << c.what;
    EXPECT_FLOAT_EQ(box.bottom, c.endBottom) << c.what;
    EXPECT_FLOAT_EQ(box.top, c.endBottom + kH) << c.what;
  }
}

TEST(TileCollision, BroomStrikeHitsTheCellInFront) {
  GridStage grid({"......", "...p..", "......"});
  ProbeBlock* probe = ProbeAt(grid.state, 3, 1);
  // The last argument picks which side the strike goes to; a bottom of 1 puts the strikes in row
  // 1.
  grid.state.BroomStrike(1.425f, 2.75f, 2.175f, 1.0f, 1);  // centre 1.8: column 3
  grid.state.BroomStrike(3.925f, 2.75f, 4.675f, 1.0f, 0);  // centre 4.3: column 3
  grid.state.BroomStrike(3.925f, 2.75f, 4.675f, 1.0f, 1);  // column 5: empty
  grid.state.BroomStrike(1.425f, 2.75f, 2.175f, 0.5f, 1);  // row 0: empty
  // Only the first two strikes reach the probe at column 3.
  EXPECT_EQ(probe->frontHits, 2);
}

TEST(TileCollision, BoxesOutsideTheMapAndAnEmptyMapMeetNoBlock) {
  // An empty grid, and a grid of two solid rows three wide.
  for (const std::vector<std::string>& rows : {std::vector<std::string>{}, std::vector<std::string>{"###", "###"}}) {
    GridStage grid(rows);
    // Boxes far below and to the left, far above and to the right, and straddling the left edge
    // above the map: every routine reports nothing, and the strike hits nothing.
    for (Box box : {Make(-5.0f, -5.0f, kW, kH), Make(10.0f, 10.0f, kW, kH), Make(-0.5f, 3.0f, kW, kH)}) {
      Box moved = box;
      float vx = 0.1f, vy = -0.1f;
      EXPECT_EQ(grid.state.SweepBox(box.left, box.bottom, kW, kH, vx, vy), 0u);
      EXPECT_EQ(grid.state.SweepBoxStrict(moved.left, moved.top, moved.right, moved.bottom, kW, kH, vx, vy), 0u);
      EXPECT_EQ(grid.state.HipDropProbe(moved.left, moved.top, moved.right, moved.bottom, kW, kH, vy), 0);
      grid.state.BroomStrike(box.left, box.top, box.right, box.bottom, 1);
      // Each call moves the box, so it is reset before the next call.
      moved = box;
      EXPECT_EQ(grid.state.SweepMove(moved.left, moved.top, moved.right, moved.bottom, kW, kH, vx, vy), 0);
      moved = box;
      vx = 0.1f;
      EXPECT_EQ(grid.state.MoveOnGround(moved.left, moved.right, kW, moved.bottom, kH, vx), 0u);
    }
  }
}

}  // namespace
