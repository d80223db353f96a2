// The bullets: the shared hit test and segment tests, each class's flight,
// and the pictures that their creators name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/ArcBullet.h"
#include "actors/BriselAcidBullet.h"
#include "actors/DragonBullet.h"
#include "actors/LaserBeam.h"
#include "actors/LaunchBullet.h"
#include "actors/OrbBullet.h"
#include "actors/SplitBullet.h"
#include "actors/StraightBullet.h"
#include "engine/SinTable.h"
#include "stage/Segments.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// The table arctangent may land one unit beside the exact angle.
void ExpectAngleNear(int actual, int expected) {
  // The mask wraps the difference into one turn, so one unit either side is accepted. For example,
  // actual 0 against expected 1 gives -1, which the mask turns into kTurn - 1.
  const int difference = (actual - expected) & (SinTable::kTurn - 1);
  EXPECT_TRUE(difference <= 1 || difference >= SinTable::kTurn - 1) << actual << " against " << expected;
}

// An empty 20 x 15 map with the camera at its corner and the player at rest
// far from where the bullets fly unless a test moves it.
class BulletStage : public ::testing::Test {
 protected:
  // Keeps the player clear of the paths the tests give their bullets.
  BulletStage() { Hero().SetPosition(18.0f, 12.0f); }

  Player& Hero() { return stage.state->player; }
  GameState& State() { return *stage.state; }
  // The bullet list of the current area, which LaunchBullet fills.
  StageList<Bullet>& Bullets() { return State().CurrentArea()->bullets; }
  // One pass of the stage's bullet walk.
  void Walk() {
    // Each bullet moves before it is tested against the player. The lambda reports a dead bullet,
    // and the walk drops it: the beam and arc tests below see the list empty afterwards.
    Bullets().Walk([](Bullet& bullet) {
      bullet.Update();
      bullet.HitPlayer();
      return bullet.dead != 0;
    });
  }

  EngineStage stage;
};

// SetBox takes a centre. A bulletLeft of 4.5 gives a centre of 4.75 and, at width 0.5, a box from
// 4.5 to 5.0, which only touches the player's left side.
TEST_F(BulletStage, BoxBulletsHitAsTheirOverlapAndThePlayersStateSay) {
  struct Case {
    const char* what;
    float bulletLeft;  // the player's box spans x 5 to 5.75, y 2 to 3.75
    int playerState, stars, invincibility;
    bool dead, hurt;
    int scoreGain;
  };
  const Case cases[] = {
      {"edge to edge with the player's left side", 4.5f, kStateStanding, 0, 0, false, false, 0},
      {"edge to edge with its right side", 5.75f, kStateStanding, 0, 0, false, false, 0},
      {"overlapping", 5.0f, kStateStanding, 0, 0, true, true, 0},
      {"into a hip drop without stars", 5.0f, kStateHipDrop, 0, 0, true, false, 10},
      {"into a hip drop with seven stars", 5.0f, kStateHipDrop, 7, 0, true, false, 70},
      {"into an invincible player", 5.0f, kStateWalking, 0, 30, true, false, 0},
  };
  for (const Case& c : cases) {
    Hero().SetPosition(5.0f, 2.0f);
    Hero().state = c.playerState;
    Hero().invincibility = c.invincibility;
    State().starsCollected = c.stars;
    // The score is reset to 100 and deathKind set to 7 on each pass, so a gain and a hit that
    // clears deathKind to 0 both show.
    State().score = 100;
    State().deathFlag = 0;
    State().deathKind = 7;
    StraightBullet bullet(&Hero(), State().camera.Get());
    bullet.SetBox(c.bulletLeft + 0.25f, 3.0f, 0.5f, 0.5f);
    bullet.HitPlayer();
    EXPECT_EQ(bullet.dead != 0, c.dead) << c.what;
    EXPECT_EQ(State().deathFlag != 0, c.hurt) << c.what;
    if (c.hurt) {
      EXPECT_EQ(State().deathKind, 0) << c.what;
    }
    // A hip drop gains 10 with no stars and 70 with seven; a plain hit and an invincible player
    // gain nothing.
    EXPECT_EQ(State().score, 100 + c.scoreGain) << c.what;
  }
}

TEST(Segments, CrossingTouchingAndLyingOnOneLine) {
  struct Case {
    const char* what;
    float p[8];
    bool cross;
  };
  const Case cases[] = {
      {"an X", {0, 0, 2, 2, 0, 2, 2, 0}, true},
      {"a T: one end on the other", {0, 0, 2, 0, 1, 0, 1, 3}, true},
      {"end to end at an angle", {0, 0, 1, 1, 1, 1, 2, 0}, true},
      {"parallel, apart", {0, 0, 2, 0, 0, 1, 2, 1}, false},
      {"would cross if longer", {0, 0, 1, 1, 3, 0, 2, 1}, false},
      {"on one line, overlapping", {0, 0, 3, 0, 2, 0, 5, 0}, true},
      {"on one line, end to end", {0, 0, 2, 2, 2, 2, 4, 4}, true},
      {"on one line, apart", {0, 0, 1, 0, 5, 0, 9, 0}, false},
      {"on one vertical line, apart", {3, 0, 3, 1, 3, 4, 3, 9}, false},
  };
  for (const Case& c : cases) {
    const float* p = c.p;
    // Each pair is tried in both orders, so the result must not depend on which segment comes
    // first.
    EXPECT_EQ(SegmentsCross(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]), c.cross) << c.what;
    EXPECT_EQ(SegmentsCross(p[4], p[5], p[6], p[7], p[0], p[1], p[2], p[3]), c.cross) << c.what << ", swapped";
  }
}

// The box is given as left 2, top 5, right 4, bottom 1. A segment lying wholly inside it crosses
// no edge and so does not count.
TEST(Segments, ASegmentCrossesABoxOnlyThroughAnEdge) {
  struct Case {
    const char* what;
    float x0, y0, x1, y1;  // against the box x 2 to 4, y 1 to 5
    bool cross;
  };
  const Case cases[] = {
      {"straight through", 0, 3, 10, 3, true},
      {"into it and ending inside", 3, 9, 3, 3, true},
      {"wholly inside", 2.5f, 2, 3.5f, 4, false},
      {"beside it", 5, 0, 5, 9, false},
      {"along the line of its top, far away", 10, 5, 20, 5, false},
      {"along the line of its left side, far below", 2, -9, 2, -3, false},
      {"along its bottom edge", 0, 1, 3, 1, true},
      {"touching a corner", 4, 5, 6, 7, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SegmentCrossesBox(2.0f, 5.0f, 4.0f, 1.0f, c.x0, c.y0, c.x1, c.y1), c.cross) << c.what;
}

TEST_F(BulletStage, ABeamInLineWithThePlayersEdgeHitsOnlyWhenItReachesThePlayer) {
  Hero().SetPosition(10.0f, 2.0f);  // its bottom edge lies on y 2
  struct Case {
    float originX;
    bool hurt;
  };
  for (const Case& c : {Case{-40.0f, false}, Case{-20.0f, true}}) {
    State().deathFlag = 0;
    LaserBeam beam(&Hero(), State().camera.Get());
    // Both beams run along y 2, the line of the player's bottom edge; only the one starting at x
    // -20 reaches it.
    beam.SetOrigin(c.originX, 2.0f, 0.0f, 0.0f);
    beam.SetActiveWindow(0, 10);
    beam.Update();
    beam.HitPlayer();
    EXPECT_EQ(State().deathFlag != 0, c.hurt) << c.originX;
  }
}

TEST_F(BulletStage, ASplitBulletFliesStandsAndSplitsInTheSameWalk) {
  // LoadImage is what lets the bullet split; the test after this one leaves it out.
  SplitBullet& split = LaunchBullet<SplitBullet>([](SplitBullet& bullet) {
    bullet.LoadImage();
    bullet.SetBox(5.0f, 7.0f, 0.5f, 0.5f);
    bullet.vx = 0.1f;
    bullet.vy = 0.0f;
  });
  const Handle<Bullet> held = Bullets().front();
  std::vector<float> lefts;
  for (int update = 1; update <= 28; ++update) {
    Walk();
    lefts.push_back(split.left);
  }
  // lefts[i] holds the position after update i + 1, so updates 1 to 19 must each move right and
  // updates 20 to 28 must leave it where update 19 put it.
  for (int update = 1; update < 19; ++update) EXPECT_GT(lefts[update], lefts[update - 1]) << update + 1;
  for (int update = 19; update < 28; ++update) EXPECT_FLOAT_EQ(lefts[update], lefts[18]) << update + 1;
  ASSERT_EQ(Bullets().size(), 1u);
  // Update 29 moves the bullet on by 0.05, half of its vx of 0.1, and adds two children, so the
  // list grows from 1 to 3.
  Walk();  // update 29
  EXPECT_EQ(split.phase, SplitBullet::kFlyingOn);
  EXPECT_FLOAT_EQ(split.left, lefts[27] + 0.05f);
  ASSERT_EQ(Bullets().size(), 3u);
  std::vector<const StraightBullet*> children;
  Bullets().ForEach([&](Bullet& b) {
    if (auto* child = dynamic_cast<StraightBullet*>(&b)) children.push_back(child);
  });
  ASSERT_EQ(children.size(), 2u);
  for (const StraightBullet* child : children) {
    // A child made during a walk has already been updated once by that same walk.
    EXPECT_EQ(child->frameCounter, 1);  // updated in the walk that made it
    EXPECT_FLOAT_EQ(child->width, 0.25f);
    EXPECT_FLOAT_EQ(child->drawWidth, 16.0f);
  }
  // The children head 128 units to either side of the parent's heading of 0.
  ExpectAngleNear(children[0]->heading, 128);
  ExpectAngleNear(children[1]->heading, -128);
  // The first child keeps the parent's speed of 0.1 along its own heading.
  EXPECT_NEAR(children[0]->vx, 0.1f * gSinTable->Cos(128), 1e-6f);
}

TEST_F(BulletStage, ASplitBulletWithoutItsImageOnlyFlies) {
  SplitBullet& split = LaunchBullet<SplitBullet>([](SplitBullet& bullet) {
    bullet.SetBox(5.0f, 7.0f, 0.5f, 0.5f);
    bullet.vx = 0.05f;
  });
  for (int update = 0; update < 40; ++update) Walk();
  // Its box starts at left 4.75 (centre 5, width 0.5) and moves 0.05 on every one of the 40 walks,
  // with no split.
  EXPECT_NEAR(split.left, 4.75f + 40 * 0.05f, 1e-4f);
  EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(BulletStage, ALaserBeamHitsOnlyInsideItsWindowAndGoesAfterItsFade) {
  Hero().SetPosition(6.0f, 0.5f);
  LaunchBullet<LaserBeam>([](LaserBeam& beam) {
    beam.SetImage("laser_blue.png", 16.0f);
    beam.SetOrigin(1.0f, 1.0f, 0.0f, 0.0f);
    beam.SetAngle(0);
    beam.SetActiveWindow(40, 120);
    beam.startOffset = 1.0f;
  });
  std::vector<int> hurtIn;
  int removedAt = 0;
  // The loop stops at the first walk after which the list is empty, which fixes removedAt.
  for (int update = 1; update <= 140 && removedAt == 0; ++update) {
    State().deathFlag = 0;
    Walk();
    if (State().deathFlag != 0) hurtIn.push_back(update);
    if (Bullets().empty()) removedAt = update;
  }
  // A window of 40 to 120 hurts on updates 41 through 119, which is 79 updates. The bullet is
  // dropped at update 135, after its fade.
  ASSERT_EQ(hurtIn.size(), 79u);
  EXPECT_EQ(hurtIn.front(), 41);
  EXPECT_EQ(hurtIn.back(), 119);
  EXPECT_EQ(removedAt, 135);
  // The beam's sound plays once over its whole life, not once per update.
  EXPECT_EQ(stage.Plays("Sound\\llaser.wav"), 1);
}

TEST_F(BulletStage, AnOrbTurnsTowardThePlayerOnceAtTheViewsEdge) {
  Hero().SetPosition(10.0f, 2.0f);
  OrbBullet& outside = LaunchBullet<OrbBullet>([](OrbBullet& orb) {
    orb.SetImage("purple.png", 16.0f, 16.0f, 0);
    orb.SetBox(-0.5f, 5.0f, 0.5f, 0.5f);
    orb.SetVelocityRotated(0.0f, 0.2f, 0);  // upward, off the left edge
  });
  OrbBullet& inside = LaunchBullet<OrbBullet>([](OrbBullet& orb) {
    orb.SetImage("ai.png", 16.0f, 16.0f, 0);
    orb.SetBox(19.5f, 7.0f, 0.5f, 0.5f);
    // Centre 19.5 with width 0.5 puts its right edge at 19.75. At 0.1 per walk it reaches 19.85
    // and then 19.95, and only passes the view's edge at x 20 on the third walk.
    orb.SetVelocityRotated(0.1f, 0.0f, 0);  // rightward, its right edge 0.25 tile inside
  });
  Walk();
  EXPECT_EQ(outside.turned, 1);
  // The player lies to the right of it and below, so vx turns positive and vy negative, while the
  // speed stays 0.2.
  EXPECT_GT(outside.vx, 0.0f);  // toward the player, right and down
  EXPECT_LT(outside.vy, 0.0f);
  EXPECT_NEAR(std::hypot(outside.vx, outside.vy), 0.2f, 1e-5f);
  EXPECT_EQ(inside.turned, 0);
  Walk();
  EXPECT_EQ(inside.turned, 0);
  Walk();  // its right edge has passed the view's
  EXPECT_EQ(inside.turned, 1);
  const float vx = outside.vx;
  // Five more walks leave vx exactly as it was: the turn happens only once.
  for (int i = 0; i < 5; ++i) Walk();
  EXPECT_FLOAT_EQ(outside.vx, vx);  // it turns only once
}

TEST_F(BulletStage, AnArcBulletDiesOnlyBelowTheMap) {
  ArcBullet& arc = LaunchBullet<ArcBullet>([](ArcBullet& bullet) {
    bullet.SetImage("knifeR.png", 32.0f, 16.0f, 1);
    bullet.SetBox(-5.0f, 3.0f, 0.5f, 0.5f);
    bullet.SetVelocity(-0.5f, 0.1f, 0, -0.01f);
  });
  int updates = 0;
  while (!Bullets().empty() && updates < 500) {
    // The bottom is saved before the walk, so if the walk removes the bullet, its last position is
    // still checked.
    const float bottom = arc.bottom;
    Walk();
    ++updates;
    // Alive, it is above y -1; gone, it was above before this update.
    EXPECT_GE(Bullets().empty() ? bottom : arc.bottom, -1.0f) << updates;
  }
  // Leaving the view sideways does not remove it; only falling below the map does.
  EXPECT_GT(updates, 30);  // long after it left the view sideways
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletStage, ADragonGrowsToSixtyTilesAndHurtsWhereItCrossesThePlayer) {
  Hero().SetPosition(10.0f, 2.0f);
  DragonBullet& dragon = LaunchBullet<DragonBullet>([](DragonBullet& bullet) {
    bullet.SetImage("dragon_c.png");
    bullet.SetAnchor(2.0f, 2.875f, 4.0f, 8.0f);
    // The player's centre lies level with the anchor's y, so the aim comes out at heading 0.
    bullet.AimAtPlayer(1.0f, 0);
  });
  ExpectAngleNear(dragon.heading, 0);  // the player's centre is level with the anchor
  std::vector<int> hurtIn;
  int removedAt = 0;
  for (int update = 1; update <= 70 && removedAt == 0; ++update) {
    State().deathFlag = 0;
    Walk();
    if (State().deathFlag != 0) hurtIn.push_back(update);
    if (Bullets().empty()) removedAt = update;
  }
  // It lives 60 updates and is dropped on the 61st walk.
  EXPECT_EQ(removedAt, 61);
  // Head at 8 reaches x 10; the tail (4 behind) leaves x 10.75 after update 12.
  EXPECT_EQ(hurtIn, (std::vector<int>{8, 9, 10, 11, 12}));

  // Wholly inside the player's box it crosses no edge.
  State().deathFlag = 0;
  DragonBullet inside(&Hero(), State().camera.Get());
  // A short dragon anchored inside the player's box, which spans x 10 to 10.75.
  inside.SetAnchor(10.1f, 3.0f, 0.5f, 8.0f);
  inside.SetMode(0.5f, 0);
  inside.Update();
  inside.HitPlayer();
  EXPECT_EQ(State().deathFlag, 0);
}

TEST_F(BulletStage, AcidFallsFreezesAndDriftsInsideItsArena) {
  BriselAcidBullet acid(&Hero(), nullptr);
  acid.Init(10.0f, 10.0f);
  // Init makes the drop 1/16 wide.
  EXPECT_FLOAT_EQ(acid.right - acid.left, 1.0f / 16.0f);
  acid.Update();
  acid.Update();
  EXPECT_FLOAT_EQ(acid.vy, -2.0f / 512.0f);
  // The fall speed grows by 1/512 per update: after two updates it has fallen 1/512 + 2/512 =
  // 3/512 from a bottom that starts 1/32 below y 10.
  EXPECT_FLOAT_EQ(acid.bottom, 10.0f - 1.0f / 32.0f - 3.0f / 512.0f);
  acid.Freeze();
  // After Freeze, one update leaves the drop fully still.
  acid.Update();
  EXPECT_EQ(acid.vx, 0.0f);
  EXPECT_EQ(acid.vy, 0.0f);
  // The pull scales with the distance: 5 tiles gives 5 / 32 / 127 across and nothing down, since
  // the target is level with the drop.
  acid.AttractTo(acid.left + 5.0f, acid.bottom);  // 5 tiles to the right: a pull of 5 / 32 / 127
  EXPECT_EQ(acid.mode, BriselAcidBullet::kAttracted);
  EXPECT_FLOAT_EQ(acid.vx, 5.0f / 32.0f / 127.0f);
  EXPECT_EQ(acid.vy, 0.0f);
  const float left = acid.left;
  acid.Update();
  // Each update keeps 255/256 of the speed and then moves the drop by the reduced speed.
  EXPECT_FLOAT_EQ(acid.vx, 5.0f / 32.0f / 127.0f * 255.0f / 256.0f);
  EXPECT_FLOAT_EQ(acid.left, left + acid.vx);
  // The spin follows the speed, vx times 1024, cut to an integer.
  EXPECT_EQ(acid.spinAngle, static_cast<int>(acid.vx * 1024.0f));

  struct Bound {
    const char* what;
    float x, y;
    bool dead;
  };
  // Drops die past x 1 on the left, x 19 on the right and below y 1; there is no upper bound, so
  // one high above lives.
  const Bound bounds[] = {
      {"inside", 10.0f, 10.0f, false},
      {"left edge past x 1", 1.02f, 10.0f, true},
      {"right edge past x 19", 18.98f, 10.0f, true},
      {"bottom below y 1", 10.0f, 1.03f, true},
      {"high above", 10.0f, 40.0f, false},
  };
  for (const Bound& b : bounds) {
    BriselAcidBullet drop(&Hero(), nullptr);
    drop.Init(b.x, b.y);
    drop.Update();
    EXPECT_EQ(drop.dead != 0, b.dead) << b.what;
  }
}

TEST_F(BulletStage, AimingFromThePlayersOwnCentreStaysFinite) {
  Hero().SetPosition(5.0f, 2.0f);
  const float cx = Hero().CentreX();
  const float cy = Hero().CentreY();
  // When the bullet sits on the player's centre there is no direction to aim along, so the speed
  // of 0.2 is laid along the given angle of 256.
  const float expectedX = 0.2f * gSinTable->Cos(256);
  const float expectedY = 0.2f * gSinTable->Sin(256);

  StraightBullet straight(&Hero(), State().camera.Get());
  straight.SetBox(cx, cy, 0.5f, 0.5f);
  straight.AimAtPlayer(0.2f, 256);
  EXPECT_FLOAT_EQ(straight.vx, expectedX);
  EXPECT_FLOAT_EQ(straight.vy, expectedY);
  ExpectAngleNear(straight.heading, 256);

  SplitBullet split(&Hero(), State().camera.Get());
  split.SetBox(cx, cy, 0.5f, 0.5f);
  split.AimAtPlayer(0.2f, 256);
  EXPECT_FLOAT_EQ(split.vx, expectedX);
  EXPECT_FLOAT_EQ(split.vy, expectedY);

  // An orb that must turn while the player stands on its centre.
  Hero().SetPosition(-0.375f, 5.0f);
  OrbBullet orb(&Hero(), State().camera.Get());
  orb.SetBox(Hero().CentreX(), Hero().CentreY() - 0.2f, 0.5f, 0.5f);
  orb.SetVelocityRotated(0.0f, 0.2f, 0);
  orb.Update();
  EXPECT_EQ(orb.turned, 1);
  // After one update the orb has risen onto the player's centre, and its turn falls back to angle
  // 0: a speed of 0.2 straight along x.
  EXPECT_NEAR(orb.vx, 0.2f, 1e-6f);
  EXPECT_NEAR(orb.vy, 0.0f, 1e-6f);

  DragonBullet dragon(&Hero(), State().camera.Get());
  dragon.SetAnchor(Hero().CentreX(), Hero().CentreY(), 4.0f, 8.0f);
  dragon.AimAtPlayer(0.5f, 300);
  // A dragon anchored on the player's centre keeps the heading it was given.
  EXPECT_EQ(dragon.heading, 300);
}

// Every picture a creator names exists among the stand-in files, and every
// class draws; a missing picture would throw.
TEST_F(BulletStage, EveryClassTakesEveryPictureAndDraws) {
  // Every picture in this list is loaded by each of the five classes below.
  const char* const names[] = {"red.png",        "cyan.png",       "knifeR.png",    "blue.png",     "acid.png",
                               "acidFreeze.png", "laser_blue.png", "laser_red.png", "dragon_c.png", "dragon_m.png",
                               "dragon_b.png",   "dragon_y.png",   "dragon_r.png",  "purple.png",   "ai.png",
                               "green.png",      "yellow.png",     "orange.png"};
  Hero().SetPosition(3.0f, 3.0f);
  for (const char* name : names) {
    LaunchBullet<StraightBullet>([name](StraightBullet& b) {
      b.SetImage(name, 16.0f, 16.0f, 1);
      b.SetBox(5.0f, 5.0f, 0.5f, 0.5f);
      b.spin = 1;
    });
    LaunchBullet<OrbBullet>([name](OrbBullet& b) {
      b.SetImage(name, 16.0f, 16.0f, 0);
      b.SetBox(6.0f, 5.0f, 0.5f, 0.5f);
    });
    LaunchBullet<ArcBullet>([name](ArcBullet& b) {
      b.SetImage(name, 16.0f, 16.0f, 0);
      b.SetBox(7.0f, 5.0f, 0.5f, 0.5f);
    });
    LaunchBullet<DragonBullet>([name](DragonBullet& b) {
      b.SetImage(name);
      b.SetAnchor(8.0f, 5.0f, 3.0f, 8.0f);
      b.SetMode(0.1f, 512);
    });
    LaunchBullet<LaserBeam>([name](LaserBeam& b) {
      b.SetImage(name, 8.0f);
      b.SetOrigin(9.0f, 9.0f, 0.0f, 0.0f);
      b.SetActiveWindow(2, 4);
    });
  }
  LaunchBullet<SplitBullet>([](SplitBullet& b) {
    b.LoadImage();
    b.SetBox(10.0f, 5.0f, 0.5f, 0.5f);
  });
  LaunchBullet<BriselAcidBullet>([](BriselAcidBullet& b) { b.Init(11.0f, 9.0f); });
  // Through the warning, the window and the fade of the beams.
  for (int frame = 0; frame < 8; ++frame) {
    Walk();
    Bullets().ForEach([](Bullet& b) { b.Draw(); });
  }
  // At least one bullet is still alive after eight frames, so the last walk still had something to
  // draw.
  EXPECT_FALSE(Bullets().empty());
}

}  // namespace
