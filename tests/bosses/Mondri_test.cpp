// Mondri's fight on the bench: the hold and the talk, her glide, dive and
// shots with their cadences, her contacts by move state, her defeat and
// reset; and her screen warp: its formula, its climb, saw-tooth and decay,
// no warp before her first hit, and no warp left behind by a stage that is
// gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/StraightBullet.h"
#include "bosses/BossPhase.h"
#include "bosses/MondriBoss.h"
#include "bosses/MondriWarp.h"
#include "engine/SinTable.h"
#include "tests/bosses/BossBench.h"

namespace {

constexpr int kStage = 1021;

class MondriFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(kStage);
    mondri = &bench.Boss<MondriBoss>();
  }

  // The hold, the talk; the player out of harm's way from then on.
  void BeginFight() {
    bench.FramesUntil([this] { return bench.Scene().state == StageScene::kAreaScene; }, 100);
    bench.PassTalk();
    ASSERT_EQ(mondri->phase, kBossFight);
    bench.Hero().invincibility = 1 << 20;
  }

  // The updates (counted from 1) of the next frames in which she fired,
  // and the bullets.
  std::vector<unsigned int> FiringCounters(int frames) {
    std::vector<unsigned int> counters;
    for (int i = 1; i <= frames; ++i) {
      bench.Frame();
      // A bullet fired in an update has flown once in it.
      for (const StraightBullet* bullet : Bullets())
        if (bullet->frameCounter == 1) counters.push_back(static_cast<unsigned int>(i));
    }
    return counters;
  }
  std::vector<StraightBullet*> Bullets() { return OfKind<StraightBullet>(bench.State().CurrentArea()->bullets); }

  // A stomp from above, or a run into her side.
  void StompingPlayer(float left) { bench.HeroMoved(left, mondri->top - 0.125f, 0.0f, -0.25f, kStateInAir); }
  void SidePlayer() { bench.HeroAtSide(mondri->left, mondri->bottom); }

  BossBench bench;
  MondriBoss* mondri = nullptr;
};

TEST_F(MondriFight, HoldsThePlayerThirtyUpdatesThenTalksAndStoresTheRestartPoint) {
  Player& hero = bench.Hero();
  bench.Frame(Buttons({kButtonRight}));
  EXPECT_TRUE(hero.savedInput) << "frozen";
  EXPECT_EQ(hero.facing, 1);
  bench.Frames(28, Buttons({kButtonRight}));
  EXPECT_EQ(mondri->phase, kBossStart);
  EXPECT_EQ(hero.left, 3.0f) << "held still";
  bench.Frame();
  EXPECT_EQ(mondri->phase, kBossSetUp);
  EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot);
  bench.Frame();
  EXPECT_TRUE(bench.TalkRuns("Data/Event/MondriEvent.dat"));
  EXPECT_EQ(mondri->phase, kBossFight);
  EXPECT_EQ(mondri->counter, 0u);
  EXPECT_EQ(bench.State().restartX, 3u);
  EXPECT_EQ(bench.State().restartY, 2u);
  bench.PassTalk();
  EXPECT_FALSE(hero.savedInput) << "the controls back after the talk";
}

// Standing 61 updates, she jumps; past 12 she glides; where she crosses the
// player's path (low enough, or at a left edge on a third of a tile) she
// dives to the floor and shoots; then she stands again.
TEST_F(MondriFight, StandsJumpsGlidesDivesShootsAndStandsAgain) {
  BeginFight();
  EXPECT_EQ(bench.FramesUntil([this] { return mondri->moveState == MondriBoss::kJumpingUp; }, 100), 61);
  EXPECT_EQ(bench.Plays("Sound\\Jump.wav"), 1);
  bench.FramesUntil([this] { return mondri->moveState == MondriBoss::kGliding; }, 100);
  EXPECT_GT(mondri->bottom, 12.0f);
  EXPECT_EQ(mondri->speedY, -1.0f / 128.0f);
  // The dive frame runs the glide's turn and propeller sound at counter 0.
  int propellers = 0;
  for (int frame = 0; frame < 1000 && mondri->moveState != MondriBoss::kDiving; ++frame) {
    propellers = bench.Plays("Sound\\propeller.wav");
    bench.Frame();
  }
  ASSERT_EQ(mondri->moveState, MondriBoss::kDiving);
  EXPECT_NE(mondri->leftOfPlayer, mondri->left > bench.Hero().left ? 1 : 0) << "she crossed the player's path";
  EXPECT_TRUE(mondri->bottom < 8.0f || static_cast<int>(mondri->left * 16.0f) % 3 == 0);
  EXPECT_EQ(mondri->counter, 0u);
  EXPECT_EQ(mondri->speedX, bench.Hero().left < mondri->left ? -0.125f : 0.125f) << "turned toward the player";
  EXPECT_EQ(mondri->speedY, -0.25f);
  EXPECT_EQ(bench.Plays("Sound\\propeller.wav"), propellers + 1);
  const float height = mondri->bottom;
  bench.Frames(7);
  EXPECT_EQ(mondri->bottom, height) << "a pause before the dive";
  bench.FramesUntil([this] { return mondri->moveState == MondriBoss::kShooting; }, 200);
  EXPECT_EQ(mondri->bottom, MondriBoss::kFloor);
  EXPECT_EQ(bench.FramesUntil([this] { return mondri->moveState == MondriBoss::kStanding; }, 300), 181);
}

// While gliding she drops a bullet every 3 x hits + 45 updates, while
// shooting she aims one at the player every 2 x hits + 8.
TEST_F(MondriFight, BulletsComeEvery66To48AndShotsEvery22To10Updates) {
  BeginFight();
  const struct {
    int hits;
    int dropEvery;
    int shotEvery;
  } cases[] = {{7, 66, 22}, {1, 48, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE("hits left " + std::to_string(c.hits));
    mondri->hitsLeft = c.hits;
    // Gliding high over the room's right end, the player at its left.
    bench.Hero().SetPosition(1.0f, 2.0f);
    mondri->moveState = MondriBoss::kGliding;
    mondri->counter = 0;
    mondri->speedX = 0.0f;
    mondri->speedY = -1.0f / 128.0f;
    mondri->SetLeft(18.0f);
    mondri->SetBottom(13.0f);
    mondri->leftOfPlayer = 0;
    const std::vector<unsigned int> drops = FiringCounters(150);
    ASSERT_GE(drops.size(), 3u);
    EXPECT_EQ(drops[0], 1u);
    EXPECT_EQ(drops[1] - drops[0], static_cast<unsigned int>(c.dropEvery));
    EXPECT_EQ(drops[2] - drops[1], static_cast<unsigned int>(c.dropEvery));
    const StraightBullet& drop = *Bullets().back();
    EXPECT_NEAR(drop.vx, 0.0f, 1e-6f);
    EXPECT_NEAR(drop.vy, -0.25f, 1e-6f) << "straight down";
    bench.State().CurrentArea()->bullets.clear();
    mondri->moveState = MondriBoss::kShooting;
    mondri->counter = 0;
    mondri->SetBottom(MondriBoss::kFloor);
    // Counters 1 to 181: at 181 she stands again.
    const std::vector<unsigned int> shots = FiringCounters(181);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[0], 1u);
    for (std::size_t i = 1; i < shots.size(); ++i)
      EXPECT_EQ(shots[i] - shots[i - 1], static_cast<unsigned int>(c.shotEvery));
    EXPECT_EQ(static_cast<int>(shots.size()), 180 / c.shotEvery + 1);
    const StraightBullet& shot = *Bullets().back();
    EXPECT_NEAR(std::hypot(shot.vx, shot.vy), 0.25f, 1e-6f);
    EXPECT_LT(shot.vx, 0.0f) << "aimed at the player";
    bench.State().CurrentArea()->bullets.clear();
  }
}

// Her shooting picture follows her aim, which stays within one turn: the
// arctangent's 4096, just below the +x axis, is 0.
TEST_F(MondriFight, HerAimStaysWithinOneTurn) {
  BeginFight();
  ASSERT_EQ(gSinTable->Atan2(-1.0f / 4096.0f, 8.0f), 4096) << "the case the first row needs";
  const struct {
    float dy;  // the player's centre below or above hers
    int aim;
  } cases[] = {{-1.0f / 4096.0f, 0}, {0.0f, 0}, {3.0f, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("dy " + std::to_string(c.dy));
    mondri->moveState = MondriBoss::kShooting;
    mondri->counter = 0;
    mondri->SetLeft(4.0f);
    mondri->SetBottom(MondriBoss::kFloor);
    Player& hero = bench.Hero();
    hero.SetPosition(12.0f, mondri->CentreY() + c.dy - hero.height * 0.5f);
    bench.Frame();
    EXPECT_GE(mondri->aimAngle, 0);
    EXPECT_LT(mondri->aimAngle, 4096);
    if (c.aim >= 0) {
      EXPECT_EQ(mondri->aimAngle, c.aim);
    }
  }
}

TEST_F(MondriFight, StompsCountInEveryMoveButTheJumpAndTheStompedOne) {
  enum Contact { kStomp, kSide };
  const struct {
    int move;
    Contact contact;
    bool hit;
    bool pushed;
    bool hurts;
  } cases[] = {
      {MondriBoss::kStanding, kStomp, true, false, false},  {MondriBoss::kGliding, kStomp, true, false, false},
      {MondriBoss::kDiving, kStomp, true, false, false},    {MondriBoss::kShooting, kStomp, true, false, false},
      {MondriBoss::kJumpingUp, kStomp, false, true, false}, {MondriBoss::kStomped, kStomp, false, true, false},
      {MondriBoss::kShooting, kSide, false, false, true},   {MondriBoss::kStomped, kSide, false, false, true},
  };
  BeginFight();
  for (const auto& c : cases) {
    SCOPED_TRACE("move " + std::to_string(c.move) + ", contact " + std::to_string(c.contact));
    Player& hero = bench.Hero();
    hero.invincibility = 0;
    hero.vx = 0.0f;
    bench.State().deathFlag = 0;
    mondri->phase = kBossFight;
    mondri->moveState = c.move;
    mondri->hitsLeft = 4;
    mondri->counter = 9;
    mondri->speedX = mondri->speedY = 0.0f;
    mondri->warp.amplitude = 300;
    mondri->SetLeft(9.0f);
    mondri->SetBottom(4.0f);
    if (c.contact == kStomp) {
      StompingPlayer(9.25f);
    } else {
      SidePlayer();
    }
    const int steps = bench.Plays("Sound\\step.wav");
    EXPECT_FALSE(mondri->TouchPlayer(hero));
    EXPECT_EQ(mondri->hitsLeft, c.hit ? 3 : 4);
    EXPECT_EQ(bench.Plays("Sound\\step.wav") - steps, c.hit ? 1 : 0);
    EXPECT_EQ(mondri->moveState, c.hit ? MondriBoss::kStomped : c.move);
    EXPECT_EQ(mondri->counter, c.hit ? 0u : 9u);
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == mondri->top, c.contact == kStomp) << "the stomp bounce";
    EXPECT_EQ(hero.vx, c.pushed ? 0.25f : 0.0f);
    EXPECT_EQ(bench.State().deathFlag, c.hurts ? 1 : 0);
    EXPECT_EQ(mondri->warp.amplitude, c.hurts ? 0 : 300) << "a harmful contact flattens the warp";
    if (c.hurts) {
      // Protected, the same contact neither harms nor flattens.
      bench.State().deathFlag = 0;
      mondri->warp.amplitude = 300;
      hero.invincibility = 30;
      SidePlayer();
      mondri->TouchPlayer(hero);
      EXPECT_EQ(bench.State().deathFlag, 0);
      EXPECT_EQ(mondri->warp.amplitude, 300);
    }
  }
  // Beaten, or with no hits left, she touches nobody.
  for (const int phase : {kBossFight, kBossDefeat}) {
    mondri->phase = phase;
    mondri->hitsLeft = phase == kBossFight ? 0 : 1;
    mondri->moveState = MondriBoss::kShooting;
    bench.Hero().invincibility = 0;
    bench.State().deathFlag = 0;
    SidePlayer();
    mondri->TouchPlayer(bench.Hero());
    EXPECT_EQ(bench.State().deathFlag, 0);
  }
}

TEST_F(MondriFight, TheSeventhStompEndsTheFightAndSheFallsOffTheScreen) {
  BeginFight();
  mondri->hitsLeft = 1;
  mondri->moveState = MondriBoss::kShooting;
  StompingPlayer(mondri->left);
  mondri->TouchPlayer(bench.Hero());
  ASSERT_EQ(mondri->hitsLeft, 0);
  bench.Frames(61);
  EXPECT_EQ(mondri->phase, kBossDefeat);
  EXPECT_EQ(mondri->counter, 0u);
  bench.FramesUntil([this] { return mondri->counter == 59; }, 100);
  EXPECT_EQ(mondri->bottom, MondriBoss::kFloor);
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 0);
  bench.Frame();
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 1);
  bench.FramesUntil([this] { return mondri->top <= -4.0f; }, 300);
  EXPECT_GT(mondri->counter, 90u) << "up a little first, then down";
  EXPECT_EQ(bench.State().goalFlag, 0);
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver());
}

TEST_F(MondriFight, AMissPutsHerBackStandingAtHerPlace) {
  BeginFight();
  bench.FramesUntil([this] { return mondri->moveState == MondriBoss::kGliding; }, 300);
  mondri->hitsLeft = 4;
  bench.Miss();
  ASSERT_EQ(bench.Scene().state, StageScene::kPlay);
  EXPECT_EQ(mondri->moveState, MondriBoss::kStanding);
  EXPECT_EQ(mondri->counter, 1u) << "put back, then updated once";
  EXPECT_EQ(mondri->CentreX(), 14.0f);
  EXPECT_EQ(mondri->bottom, MondriBoss::kFloor);
  EXPECT_EQ(mondri->hitsLeft, 4);
  EXPECT_EQ(mondri->phase, kBossFight);
  EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot) << "no second talk";
}

// Orb shots meet her and are used up; nothing else happens.
TEST_F(MondriFight, ShotsAreAbsorbed) {
  BeginFight();
  for (const std::uint8_t strong : {0, 1}) {
    EXPECT_TRUE(mondri->StruckByBox(mondri->left, mondri->bottom + 0.5f, 0.5f, 0.5f, 1, strong));
    EXPECT_FALSE(mondri->StruckByBox(mondri->right + 0.5f, mondri->bottom + 0.5f, 0.5f, 0.5f, 1, strong));
  }
  EXPECT_EQ(mondri->hitsLeft, MondriBoss::kHits);
}

// Her warp is published from her first update, flat until her first hit;
// each hit raises it a level.
TEST_F(MondriFight, NoWarpBeforeTheFirstHitAndALevelMoreWithEachHit) {
  bench.Frame();
  EXPECT_EQ(gScreenWarp, &mondri->warp);
  BeginFight();
  bench.Frames(100);
  EXPECT_EQ(mondri->warp.amplitude, 0);
  for (const float x : {-40.0f, 0.0f, 123.5f, 639.0f}) {
    EXPECT_EQ(mondri->warp.MapX(x, 77.0f), x);
    EXPECT_EQ(mondri->warp.MapY(x, 77.0f), 77.0f);
  }
  mondri->hitsLeft = 6;
  bench.Frames(200);
  EXPECT_GE(mondri->warp.amplitude, 180 - 8);
  EXPECT_LE(mondri->warp.amplitude, 180);
}

// A stage that is gone leaves no warp behind, and the next one draws
// unwarped (AddressSanitizer watches the draws).
TEST_F(MondriFight, AStageThatIsGoneLeavesNoWarp) {
  BeginFight();
  mondri->hitsLeft = 3;
  bench.Frames(50, 0);
  bench.Frame(0, true);
  ASSERT_EQ(gScreenWarp, &mondri->warp);
  bench.runner.Stop();
  EXPECT_EQ(gScreenWarp, nullptr);
  bench.Start(20);
  bench.Frame(0, true);
  EXPECT_EQ(gScreenWarp, nullptr);
}

class MondriWarpTest : public ::testing::Test {
 protected:
  SinTable table;  // gSinTable
};

// x + sin(trunc(3.2 x)) A 0.0889 cos(16 t + trunc(4 y)) and
// y + sin(trunc(3.2 y)) A 0.0222 cos(8 t + trunc(8 x)), angles in 4096ths
// of a turn, also for negative positions.
TEST_F(MondriWarpTest, MovesEachPointAlongItsWaves) {
  MondriWarp warp;
  warp.amplitude = 540;
  warp.time = 37;
  const auto turn = [](int units) { return units * 2.0 * 3.14159265358979 / 4096.0; };
  const struct {
    float x;
    float y;
  } points[] = {{100.0f, 200.0f}, {-50.5f, 300.25f}, {639.0f, -20.0f}};
  for (const auto& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    const double dx = std::sin(turn(static_cast<int>(3.2f * p.x))) * 540 * 0.08888889 *
                      std::cos(turn(16 * 37 + static_cast<int>(4.0f * p.y)));
    const double dy = std::sin(turn(static_cast<int>(3.2f * p.y))) * 540 * 0.022222223 *
                      std::cos(turn(8 * 37 + static_cast<int>(8.0f * p.x)));
    EXPECT_NEAR(warp.MapX(p.x, p.y), p.x + dx, 0.05);
    EXPECT_NEAR(warp.MapY(p.x, p.y), p.y + dy, 0.05);
  }
}

// Up one a frame to 180 per level; at the target down 8 and up again, a
// saw-tooth; at level 0 down 8 a frame; time on by one each update.
TEST_F(MondriWarpTest, ClimbsToItsLevelSawsThereAndDecaysAtLevelZero) {
  MondriWarp warp;
  int frames = 0;
  for (int level = 0; level <= 6; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int start = warp.amplitude;
    int climbed = 0;
    while (warp.amplitude < 180 * level) {
      warp.Update(level);
      ++frames;
      ++climbed;
    }
    EXPECT_EQ(climbed, 180 * level - start);
    std::vector<int> tooth;
    for (int i = 0; i < 18; ++i) {
      warp.Update(level);
      ++frames;
      tooth.push_back(warp.amplitude);
    }
    if (level == 0) {
      EXPECT_EQ(tooth, std::vector<int>(18, 0));
      continue;
    }
    const int top = 180 * level;
    EXPECT_EQ(tooth[0], top - 8);
    EXPECT_EQ(tooth[7], top - 1);
    EXPECT_EQ(tooth[8], top);
    EXPECT_EQ(tooth[9], top - 8);
  }
  EXPECT_EQ(warp.time, frames);
  for (int i = 0; i < 10; ++i) warp.Update(0);
  EXPECT_EQ(warp.amplitude, 1080 - 80);
}

TEST_F(MondriWarpTest, UnpublishesOnlyItself) {
  MondriWarp other;
  {
    MondriWarp gone;
    gScreenWarp = &other;
  }
  EXPECT_EQ(gScreenWarp, &other);
  {
    MondriWarp gone;
    gScreenWarp = &gone;
  }
  EXPECT_EQ(gScreenWarp, nullptr);
}

}  // namespace
