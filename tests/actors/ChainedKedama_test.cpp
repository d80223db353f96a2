// The chained kedama: its chain's rule and step, its scripted moves, its
// breaking loose and its contacts.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/ChainedKedama.h"
#include "tests/actors/KedamaRig.h"

namespace {

TEST(ChainLinkPull, ATautLinkPullsWhollyASlackOneOnlyVertically) {
  struct Case {
    Vec2 a, b, pull;
  };
  // Read from the cases: when |b − a| is at least 31/32 the pull is all of b − a, else only its y
  // part, so (1.5, 0.7) − (1, 1) gives (0, −0.3) and a horizontal link just short of 31/32 gives
  // zero.
  const Case cases[] = {
      {{0.0f, 0.0f}, {2.0f, 1.0f}, {2.0f, 1.0f}},            // long
      {{1.0f, 1.0f}, {1.5f, 0.7f}, {0.0f, -0.3f}},           // short
      {{0.0f, 0.0f}, {0.96875f, 0.0f}, {0.96875f, 0.0f}},    // exactly 31/32
      {{0.0f, 0.0f}, {0.96874f, 0.0f}, {0.0f, 0.0f}},        // just short of it
      {{0.0f, 0.0f}, {0.0f, -0.96875f}, {0.0f, -0.96875f}},  // straight down
  };
  for (const Case& c : cases) {
    const Vec2 pull = ChainLinkPull(c.a, c.b);
    EXPECT_FLOAT_EQ(pull.x, c.pull.x) << c.b.x << " " << c.b.y;
    EXPECT_FLOAT_EQ(pull.y, c.pull.y) << c.b.x << " " << c.b.y;
  }
}

TEST(KedamaChain, TheEndsNeverMoveAndAStretchedChainStaysFinite) {
  KedamaChain chain;
  chain.positions.SetLine(3.0f, -2.0f, 9.0f, 6.0f);  // links of 2.5 tiles
  for (int step = 0; step < 1000; ++step) {
    chain.Step();
    // The ends are checked after every step, not only at the end.
    ASSERT_EQ(chain.positions.points[0].x, 3.0f);
    ASSERT_EQ(chain.positions.points[0].y, -2.0f);
    ASSERT_EQ(chain.positions.points[4].x, 9.0f);
    ASSERT_EQ(chain.positions.points[4].y, 6.0f);
  }
  // A chain stretched to 2.5 tiles a link, far past 31/32, must not blow up over 1000 steps.
  for (const Vec2& p : chain.positions.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(KedamaChain, ASlackChainSettlesOnTheVerticalBetweenItsEnds) {
  KedamaChain chain;
  // All five points start at (5, 5).
  chain.positions = Polyline5(Vec2{5.0f, 5.0f});
  chain.positions.points[0] = {5.0f, 4.625f};  // the kedama resting below its post
  for (int step = 0; step < 500; ++step) chain.Step();
  // The three inner points line up on x = 5, between the two ends' heights.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(chain.positions.points[i].x, 5.0f) << i;
    EXPECT_GT(chain.positions.points[i].y, 4.6f) << i;
    EXPECT_LT(chain.positions.points[i].y, 5.01f) << i;
  }
}

class Chained : public ::testing::Test {
 protected:
  // The player stands at (3, 1); the kedama sits at cell (12, 1).
  Chained() : rig(Field(14)) {
    rig.StandAt(3.0f, 1.0f);
    kedama = rig.Add<ChainedKedama>(12, 1);
  }

  KedamaRig rig;
  Handle<ChainedKedama> kedama;
};

TEST_F(Chained, RestsSixFramesBeforeItsFirstChoice) {
  rig.Play();  // activated, with a generator of its own
  ASSERT_EQ(kedama->state, kActorActive);
  ASSERT_TRUE(kedama->random);
  rig.Plays(5);
  // Five frames after activation it is still resting, with its counter at 5.
  EXPECT_EQ(kedama->modeCounter, 5);
  EXPECT_EQ(kedama->mode, ChainedKedama::kResting);
  rig.Play();
  EXPECT_EQ(kedama->modeCounter, 0);  // chosen at mode counter 6
}

TEST_F(Chained, ALungeReachesItsTargetInUpdateEightHoldsTo89AndFallsFrom90) {
  // Plays until the random choices pick a lunge, capped near 3000 frames.
  int frame = 0;
  while (kedama->mode != ChainedKedama::kLunging && frame++ < 3000) rig.Play();
  ASSERT_EQ(kedama->mode, ChainedKedama::kLunging);
  const float targetX = kedama->lungeTargetX;
  const float targetY = kedama->lungeTargetY;
  // The target lies on a circle of radius 4 around the post.
  EXPECT_NEAR(std::hypot(targetX - kedama->postX, targetY - kedama->postY), 4.0f, 1e-4f);
  EXPECT_GE(targetY, kedama->postY - 1e-4f);  // the upper half of the circle
  float lastBottom = 0.0f;
  // 91 direct updates; modeCounter must equal n after each.
  for (int n = 1; n <= 91; ++n) {
    lastBottom = kedama->bottom;
    kedama->Update();
    ASSERT_EQ(kedama->modeCounter, n);
    const bool atTarget = std::abs(kedama->CentreX() - targetX) < 1e-4f &&
                          std::abs((kedama->bottom + kedama->top) * 0.5f - targetY) < 1e-4f;
    // At the target from update 8 through 89, and off it from 90.
    EXPECT_EQ(atTarget, n >= 8 && n < 90) << n;
  }
  EXPECT_LT(kedama->bottom, lastBottom);  // falling
  // The middle chain point stays finite through the fall.
  EXPECT_TRUE(std::isfinite(kedama->chain->positions.points[2].y));
}

TEST_F(Chained, AfterItsLifeItFliesLooseAtAQuarterTileAndComesBackWithoutSpeed) {
  struct Case {
    float playerX, playerY;  // from the kedama's left and bottom
    float vx, vy;
  };
  // A player 3 left and 4 up makes a 3-4-5 offset, so the loose speed is 0.25 × (−3, 4)/5 =
  // (−0.15, 0.2); with the player on the kedama it goes straight down at 0.25.
  const Case cases[] = {{-3.0f, 4.0f, -0.15f, 0.2f}, {0.0f, 0.0f, 0.0f, -0.25f}};
  for (const Case& c : cases) {
    // Reset and one frame bring the kedama back for each case.
    kedama->Reset();
    rig.Play();
    rig.player.SetPosition(kedama->left + c.playerX, kedama->bottom + c.playerY);
    // One frame of life left, so this update sets it loose.
    kedama->lifeCounter = 1;
    kedama->Update();
    ASSERT_EQ(kedama->mode, ChainedKedama::kLoose);
    EXPECT_FLOAT_EQ(kedama->vx, c.vx);
    EXPECT_FLOAT_EQ(kedama->vy, c.vy);
    // Capped at 200 updates while waiting for it to park.
    int frames = 0;
    while (kedama->state == kActorActive && frames++ < 200) kedama->Update();
    EXPECT_EQ(kedama->state, kActorParked);
    EXPECT_EQ(kedama->vx, 0.0f);  // a later stomp is judged as a stomp
    EXPECT_EQ(kedama->bottom, 1.0f);
    EXPECT_EQ(kedama->mode, ChainedKedama::kResting);
    // The player stands back at (3, 1) for the next case.
    rig.StandAt(3.0f, 1.0f);
  }
}

TEST_F(Chained, AStompScoresButOnlyAHipDropBouncesInsteadOfHurting) {
  rig.Play();
  for (const bool hipDrop : {false, true}) {
    // deathFlag is cleared before each pass so the first pass does not colour the second.
    rig.stage.state->deathFlag = 0;
    rig.PlayerMoving(kedama->left, kedama->top - 0.1f, 0.0f, -0.3f);
    rig.player.state = hipDrop ? kStateHipDrop : kStateInAir;
    // The score is read before the touch, to check that it rose.
    const int score = rig.Score();
    kedama->TouchPlayer(rig.player);
    EXPECT_GT(rig.Score(), score) << hipDrop;
    EXPECT_EQ(rig.Hurt(), !hipDrop);
    EXPECT_EQ(rig.player.vy, hipDrop ? 0.28125f : 0.0f);  // bounced
  }
}

TEST_F(Chained, ALobbedShotDefeatsItForFiveHundredAStraightOneIsAbsorbed) {
  rig.Play();
  // Both boxes report a hit; with last argument 0 the kedama stays active and scores nothing, and
  // with 1 it is finished for 500.
  EXPECT_TRUE(kedama->StruckByBox(kedama->left, kedama->bottom, 0.25f, 0.25f, 1, 0));
  EXPECT_EQ(kedama->state, kActorActive);
  EXPECT_EQ(rig.Score(), 0);
  EXPECT_TRUE(kedama->StruckByBox(kedama->left, kedama->bottom, 0.25f, 0.25f, 1, 1));
  EXPECT_EQ(kedama->state, kActorFinished);
  EXPECT_EQ(rig.Score(), 500);
}

}  // namespace
