// The side-finding rule under every collision, its bit form for actors, the
// harmful sides and the one-way floor.
#include <gtest/gtest.h>

#include "stage/GameState.h"

namespace {

struct SideCase {
  const char* what;
  float left, top, right, bottom, vx, vy;
  int side;
};

// The cell (2, 3): [2, 3] x [3, 4].
TEST(BlockSides, HitSideTable) {
  const SideCase cases[] = {
      {"touching the left side", 1.0f, 3.5f, 2.0f, 3.2f, 0.1f, 0.0f, kSideNone},
      {"touching the top", 2.2f, 5.0f, 2.8f, 4.0f, 0.0f, -0.1f, kSideNone},
      {"touching the right side", 3.0f, 3.5f, 4.0f, 3.2f, -0.1f, 0.0f, kSideNone},
      {"touching the bottom", 2.2f, 3.0f, 2.8f, 2.0f, 0.0f, 0.1f, kSideNone},
      {"rising straight", 2.2f, 3.2f, 2.8f, 2.2f, 0.0f, 0.5f, kSideBottom},
      {"falling straight", 2.2f, 4.8f, 2.8f, 3.8f, 0.0f, -0.5f, kSideTop},
      {"overlap at rest", 2.2f, 3.8f, 2.8f, 3.2f, 0.0f, 0.0f, kSideUndecided},
      {"moving right", 1.5f, 3.8f, 2.1f, 3.2f, 0.2f, 0.0f, kSideLeft},
      {"moving left", 2.9f, 3.8f, 3.5f, 3.2f, -0.2f, 0.0f, kSideRight},
      // Both speeds: the edge crossed last. Equal depths at equal speeds tie.
      {"up-right, tie", 1.5f, 3.25f, 2.25f, 2.5f, 0.25f, 0.25f, kSideLeft},
      {"up-right, deeper across", 1.5f, 3.25f, 2.5f, 2.5f, 0.25f, 0.25f, kSideBottom},
      {"down-right, tie", 1.5f, 4.5f, 2.25f, 3.75f, 0.25f, -0.25f, kSideTop},
      {"down-right, deeper down", 1.5f, 4.5f, 2.25f, 3.5f, 0.25f, -0.25f, kSideLeft},
      {"up-left, tie", 2.75f, 3.25f, 3.5f, 2.5f, -0.25f, 0.25f, kSideBottom},
      {"up-left, deeper up", 2.75f, 3.5f, 3.5f, 2.5f, -0.25f, 0.25f, kSideRight},
      {"down-left, tie", 2.75f, 4.5f, 3.5f, 3.75f, -0.25f, -0.25f, kSideRight},
      {"down-left, deeper across", 2.5f, 4.5f, 3.5f, 3.75f, -0.25f, -0.25f, kSideTop},
  };
  SolidBlock block;
  block.column = 2;
  block.row = 3;
  for (const SideCase& c : cases)
    EXPECT_EQ(block.HitSide(c.left, c.top, c.right, c.bottom, c.vx, c.vy), c.side) << c.what;
}

TEST(BlockSides, SideMaskBySolidity) {
  SolidBlock solid;
  OneWayBlock oneWay;
  DecorBlock decor;
  for (Block* block : {static_cast<Block*>(&solid), static_cast<Block*>(&oneWay), static_cast<Block*>(&decor)}) {
    block->column = 0;
    block->row = 4;
  }
  // Solid: one bit per side, bit 31 alone for an overlap at rest.
  EXPECT_EQ(solid.SideMask(-0.5f, 4.5f, 0.1f, 4.2f, 0.2f, 0.0f), kBlockedRight);
  EXPECT_EQ(solid.SideMask(0.2f, 5.1f, 0.8f, 4.9f, 0.0f, -0.2f), kBlockedBelow);
  EXPECT_EQ(solid.SideMask(0.9f, 4.5f, 1.5f, 4.2f, -0.2f, 0.0f), kBlockedLeft);
  EXPECT_EQ(solid.SideMask(0.2f, 4.1f, 0.8f, 3.1f, 0.0f, 0.2f), kBlockedAbove);
  EXPECT_EQ(solid.SideMask(0.2f, 4.8f, 0.8f, 4.2f, 0.0f, 0.0f), kBlockedUndecided);
  EXPECT_EQ(solid.SideMask(1.0f, 4.8f, 2.0f, 4.2f, -0.2f, 0.0f), 0u);
  // One-way: a floor only from above, down to row - 0.75.
  EXPECT_EQ(oneWay.SideMask(0.2f, 5.1f, 0.8f, 4.9f, 0.0f, -0.2f), kBlockedBelow);
  EXPECT_EQ(oneWay.SideMask(0.2f, 4.8f, 0.8f, 3.25f, 0.0f, -0.2f), kBlockedBelow);
  EXPECT_EQ(oneWay.SideMask(0.2f, 4.8f, 0.8f, 3.2f, 0.0f, -0.2f), 0u);
  EXPECT_EQ(oneWay.SideMask(-0.5f, 4.5f, 0.1f, 4.2f, 0.2f, 0.0f), 0u);
  EXPECT_EQ(decor.SideMask(0.2f, 5.1f, 0.8f, 4.9f, 0.0f, -0.2f), 0u);
}

TEST(BlockSides, HarmfulSideSetsTheDeathFlagAndStaysSolid) {
  GameState state;
  SolidBlock needle;  // pointing up
  needle.dangerSides = kDangerTop;
  EXPECT_EQ(needle.Collide(0.2f, 1.9f, 0.8f, 0.9f, 0.0f, -0.3f), kSideTop);
  EXPECT_EQ(state.deathFlag, 1);

  state.deathFlag = 0;
  EXPECT_EQ(needle.Collide(-0.5f, 0.8f, 0.1f, 0.2f, 0.2f, 0.0f), kSideLeft);       // its safe side
  EXPECT_EQ(needle.SideMask(0.2f, 1.9f, 0.8f, 0.9f, 0.0f, -0.3f), kBlockedBelow);  // actors are never hurt
  EXPECT_EQ(state.deathFlag, 0);
}

TEST(BlockSides, OneWayFloorPassesUntilAFrameWithoutOverlap) {
  OneWayBlock floor;  // cell (0, 0)
  // Jumping up into it: passed.
  floor.Update();
  EXPECT_EQ(floor.Collide(0.2f, 1.5f, 0.8f, 0.5f, 0.0f, 0.3f), kSideNone);
  // Falling while still overlapping: still passed.
  floor.Update();
  EXPECT_EQ(floor.Collide(0.2f, 1.8f, 0.8f, 0.8f, 0.0f, -0.1f), kSideNone);
  // A frame without overlap ends the pass; landing from above holds.
  floor.Update();
  floor.Update();
  EXPECT_EQ(floor.Collide(0.2f, 1.9f, 0.8f, 0.9f, 0.0f, -0.2f), kSideTop);
  // Entering from the side also passes.
  floor.Update();
  EXPECT_EQ(floor.Collide(-0.5f, 0.8f, 0.1f, 0.2f, 0.2f, 0.0f), kSideNone);
  EXPECT_EQ(floor.passThrough, 1);
  EXPECT_FALSE(floor.HitFromBelow());
}

}  // namespace
