// The moon kedama with its solid moon, and the shy kedama.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/MoonKedama.h"
#include "actors/ShyKedama.h"
#include "tests/actors/KedamaRig.h"

namespace {

TEST(MoonKedama, Code2MovesLeftFirstAndCode18Right) {
  // Both codes are tried with the moon at cell (10, 4); the kedama starts with its bottom at 6.
  for (const int clockwise : {0, 1}) {
    KedamaRig rig(Field(14));
    Handle<MoonKedama> moon = rig.Add<MoonKedama>(10, 4, clockwise);
    EXPECT_EQ(moon->bottom, 6.0f);  // on top of its moon
    rig.Plays(2);
    EXPECT_EQ(moon->dx < 0.0f, clockwise == 0) << clockwise;
    EXPECT_EQ(moon->angle, clockwise == 0 ? 10 : -10);
    // The moon's centre is at 5, so after two frames the kedama rides 1.25 above it, at about
    // 6.25.
    EXPECT_NEAR(moon->bottom, 5.0f + 1.25f, 1e-3f);  // 1.25 above the moon's centre
  }
}

TEST(MoonKedama, ItsMoonIsSolidFromTheFirstActiveFrameCarriesThePlayerAndOutlastsIt) {
  KedamaRig rig(Field(14));
  Handle<MoonKedama> moon = rig.Add<MoonKedama>(10, 4, 0);
  rig.Play();
  ASSERT_EQ(moon->state, kActorActive);
  // In the first active frame the moon's cells are still empty; they are filled in the frame
  // after.
  EXPECT_EQ(CellBlock(*rig.stage.state, 10, 4), nullptr);
  rig.Play();
  // The moon fills the 2 × 2 cells at columns 10 and 11, rows 4 and 5, each with a solid block of
  // code 119.
  for (const auto& [column, row] : {std::pair{10, 4}, {10, 5}, {11, 4}, {11, 5}}) {
    const Block* block = CellBlock(*rig.stage.state, column, row);
    ASSERT_NE(block, nullptr) << column << "," << row;
    EXPECT_EQ(block->code, 119);
    EXPECT_EQ(block->column, column);
    EXPECT_EQ(block->row, row);
    EXPECT_EQ(block->solidity, 1);
  }
  // Defeat removes the kedama's body, but its blocks stay: the player still stands on them at 6
  // sixty frames later.
  moon->Defeat(1);
  EXPECT_EQ(moon->alive, 0);
  float centre, l, r, t, b;
  EXPECT_FALSE(moon->GetBody(centre, l, r, t, b));
  rig.StandAt(10.5f, 6.0f);
  rig.Plays(60);
  EXPECT_EQ(rig.player.bottom, 6.0f);
  EXPECT_EQ(rig.player.mode, kModeOnGround);
  EXPECT_NE(CellBlock(*rig.stage.state, 11, 5), nullptr);
  EXPECT_EQ(moon->state, kActorActive);  // it stays, drawing the moon
}

TEST(MoonKedama, AMoonAtTheMapsCornerFillsOnlyCellsInsideIt) {
  KedamaRig rig(Field(14, '#', 20));
  // At column 19, row 13 of a 20-column map, the moon's cells at column 20 would lie outside, and
  // only the cells inside the map are filled.
  Handle<MoonKedama> moon = rig.Add<MoonKedama>(19, 13, 1);
  rig.Plays(2);
  EXPECT_TRUE(moon->moonBuilt);
  EXPECT_NE(CellBlock(*rig.stage.state, 19, 13), nullptr);
  EXPECT_EQ(rig.stage.state->CurrentArea()->Cell(20, 13), nullptr);
}

TEST(MoonKedama, DarkContactsAndHipDropsDefeatItFromTheStompChainOthersBounceOrHurt) {
  struct Case {
    int form, state;
    float dy;  // of the player's last move, from above when negative
    bool defeated, hurt, bounced;
  };
  const Case cases[] = {
      {kFormDark, kStateInAir, 0.0f, true, false, false},
      {kFormNormal, kStateHipDrop, -0.3f, true, false, false},
      {kFormNormal, kStateInAir, -0.3f, false, false, true},
      {kFormNormal, kStateInAir, 0.0f, false, true, false},
  };
  for (const Case& c : cases) {
    KedamaRig rig(Field(14));
    Handle<MoonKedama> moon = rig.Add<MoonKedama>(10, 4, 0);
    rig.Plays(2);
    // From above, the player sits over the kedama's middle just below its top; otherwise it is 0.6
    // left of it at its bottom, moving right.
    const float x = c.dy < 0.0f ? moon->left + 0.5f : moon->left - 0.6f;
    const float y = c.dy < 0.0f ? moon->top - 0.1f : moon->bottom;
    rig.PlayerMoving(x, y, c.dy < 0.0f ? 0.0f : 0.1f, c.dy);
    rig.player.form = c.form;
    rig.player.state = c.state;
    moon->TouchPlayer(rig.player);
    EXPECT_EQ(moon->alive == 0, c.defeated) << c.form << c.state;
    EXPECT_EQ(rig.Score(), c.defeated ? 100 : 0);
    // The stomp chain starts at 100 and a defeat raises it to 200.
    EXPECT_EQ(rig.player.stompChain.value, c.defeated ? 200 : 100);
    EXPECT_EQ(rig.Hurt(), c.hurt);
    // A bounce puts the player's bottom 0.28125 above the kedama's top.
    EXPECT_EQ(rig.player.bottom == moon->top + 0.28125f, c.bounced);
  }
}

class Shy : public ::testing::Test {
 protected:
  Shy() : rig(Field(14)) {
    rig.StandAt(8.0f, 1.0f);
    // The shy kedama starts at cell (4, 3), four tiles left of the player.
    shy = rig.Add<ShyKedama>(4, 3);
  }
  KedamaRig rig;
  Handle<ShyKedama> shy;
};

TEST_F(Shy, HarmlessUpToAppearanceTenItHurtsFromEleven) {
  rig.Play();
  for (const int appearance : {0, 10, 11, 12}) {
    // deathFlag is cleared each time so every appearance is judged on its own.
    rig.stage.state->deathFlag = 0;
    shy->appearance = appearance;
    rig.PlayerMoving(shy->right - 0.1f, shy->bottom, -0.1f, 0.0f);
    shy->TouchPlayer(rig.player);
    EXPECT_EQ(rig.Hurt(), appearance >= 11) << appearance;
  }
}

TEST_F(Shy, AKedamaOnThePlayersLeftEdgeIsBehindAPlayerFacingLeft) {
  // The player's left edge is lined up with the kedama's and the player faces left, so the kedama
  // counts as behind the player: it stops hiding and rises.
  rig.player.SetPosition(shy->left, 5.0f);
  rig.player.facing = 0;
  rig.Play();
  EXPECT_EQ(shy->hiding, 0);
  EXPECT_EQ(shy->appearance, 1);
  EXPECT_GT(shy->vy, 0.0f);
  // Three tiles left and facing right, the player faces the kedama, which hides again and drops
  // its appearance to 0.
  rig.player.SetPosition(shy->left - 3.0f, 5.0f);  // facing it from its left
  rig.player.facing = 1;
  shy->Update();
  EXPECT_EQ(shy->hiding, 1);
  EXPECT_EQ(shy->appearance, 0);
}

TEST_F(Shy, FacedAtFullSpeedItSlowsBelowHalfInElevenFrames) {
  rig.Play();
  rig.player.facing = 0;  // the kedama lies on its left
  // Starting at 1/16 per frame, the speed falls below half, 1/32, only on the eleventh update.
  shy->vx = 1.0f / 16.0f;
  shy->vy = 0.0f;
  for (int frame = 1; frame <= 11; ++frame) {
    shy->Update();
    EXPECT_EQ(shy->vx < 1.0f / 32.0f, frame == 11) << frame;
  }
}

TEST_F(Shy, OnThePlayersCentreItSkipsThePullAndStaysFinite) {
  rig.Play();
  rig.player.facing = 1;
  rig.player.SetPosition(5.0f, 4.0f);
  const float centreY = rig.player.bottom + rig.player.height * 0.5f;
  // Centring the kedama on the player's centre leaves no direction to pull along, so both speeds
  // stay exactly 0 rather than turning into non-numbers.
  shy->PlaceAt(5.0f + (rig.player.width - shy->width) * 0.5f, centreY - shy->height * 0.5f);
  shy->vx = shy->vy = 0.0f;
  shy->Update();
  EXPECT_EQ(shy->hiding, 0);
  EXPECT_EQ(shy->vx, 0.0f);
  EXPECT_EQ(shy->vy, 0.0f);
}

}  // namespace
