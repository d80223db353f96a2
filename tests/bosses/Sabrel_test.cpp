// Sabrel on the bench's copy of her room: her talk and music, the stomp
// that flares her, her dashes and the bumped blocks that trip them, the
// dive that hits her lying, her waits and her ghost's fire, the map's edges
// and sides, her ghost's trail, her defeat and a restart's music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/StraightBullet.h"
#include "bosses/HalfGhost.h"
#include "bosses/SabrelBoss.h"
#include "engine/MusicManager.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/BossEnd.h"
#include "tests/stage/ScriptedPad.h"
#include "tools/datagen/OggTune.h"

namespace {

constexpr const char* kBossMusic = "Music\\qdvBoss.ogg";

class SabrelFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.runner.folder.Write(kBossMusic, EncodeOggTune(kOggTuneRate / 4, 1));
    bench.Start(6030, 9);
    sabrel = &bench.Boss<SabrelBoss>();
  }

  void BeginFight() {
    bench.Frame();
    bench.PassTalk();
    bench.Frame();
    ASSERT_EQ(sabrel->phase, SabrelBoss::kFight);
    bench.Hero().invincibility = 1 << 20;
  }

  // Her box put with its left at x, standing at bottom.
  void Put(float x, float bottom) {
    sabrel->left = x;
    sabrel->right = x + SabrelBoss::kWidth;
    sabrel->bottom = bottom;
    sabrel->top = bottom + SabrelBoss::kHeight;
  }

  // The block of the room at the cell, bumped from below.
  void Bump(int column, int row) {
    Block* block = bench.State().CurrentArea()->BlockAt(column, row);
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(block->HitFromBelow());
  }

  // A stomp on her from above, diving or not; the hits it took.
  int Stomp(bool diving) {
    Player& hero = bench.Hero();
    bench.HeroStomping(sabrel->left, sabrel->top, diving);
    const int hits = sabrel->hitsLeft;
    sabrel->TouchPlayer(hero);
    return hits - sabrel->hitsLeft;
  }

  BossBench bench;
  SabrelBoss* sabrel = nullptr;
};

TEST_F(SabrelFight, SheTalksWithinTenTilesAndMakesTheBossMusicTheRooms) {
  bench.State().CurrentArea()->musicPath = "Music\\qdvSky.ogg";
  bench.Hero().SetPosition(sabrel->left - 10.0f, 2.0f);
  bench.Frames(3);
  EXPECT_EQ(sabrel->phase, SabrelBoss::kWaiting) << "ten tiles off";
  bench.Hero().SetPosition(sabrel->left - 9.95f, 2.0f);
  bench.Frame();
  EXPECT_EQ(sabrel->phase, SabrelBoss::kStart);
  EXPECT_TRUE(bench.TalkRuns("Data/Event/SabrelEvent.dat"));
  EXPECT_FLOAT_EQ(bench.State().camera->targetX, 3.0f);
  EXPECT_EQ(bench.State().CurrentArea()->musicPath, kBossMusic);
  EXPECT_NE(gMusicManager->CachedTrack(kBossMusic), nullptr);
  bench.PassTalk();
  bench.Frame();
  EXPECT_EQ(sabrel->phase, SabrelBoss::kFight);
  EXPECT_TRUE(sabrel->random);
  EXPECT_FLOAT_EQ(bench.State().camera->targetX, 0.0f);
  EXPECT_EQ(gMusicManager->StreamTrack(), gMusicManager->CachedTrack(kBossMusic));
  // A restart after a miss plays the room's music: hers.
  ASSERT_TRUE(bench.Miss());
  EXPECT_EQ(gMusicManager->StreamTrack(), gMusicManager->CachedTrack(kBossMusic));
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kWalking);
}

// A stomp on her walking flares her up, and 61 frames on she dashes; a stomp
// on her dashing or getting up only bounces; only a dive on her lying hits.
TEST_F(SabrelFight, AStompFlaresHerAndOnlyADiveOnHerLyingHits) {
  BeginFight();
  const struct {
    int moveState;
    bool diving;
    int hits;
    int after;
  } cases[] = {
      {SabrelBoss::kWalking, false, 0, SabrelBoss::kFlaring},
      {SabrelBoss::kDashing, true, 0, SabrelBoss::kDashing},
      {SabrelBoss::kTumbling, true, 0, SabrelBoss::kTumbling},
      {SabrelBoss::kLying, false, 0, SabrelBoss::kLying},
      {SabrelBoss::kLying, true, 1, SabrelBoss::kGettingUp},
      {SabrelBoss::kGettingUp, true, 0, SabrelBoss::kGettingUp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("move state " + std::to_string(c.moveState) + (c.diving ? ", diving" : ""));
    sabrel->moveState = c.moveState;
    sabrel->hitsLeft = 6;
    sabrel->counter = 30;
    sabrel->speedX = 0.0f;
    Put(8.0f, 2.0f);
    EXPECT_EQ(Stomp(c.diving), c.hits);
    EXPECT_EQ(sabrel->moveState, c.after);
    EXPECT_EQ(bench.Hero().jumpHold == 22 && bench.Hero().bottom == sabrel->top,
              c.moveState != SabrelBoss::kLying || c.diving);
  }
  sabrel->moveState = SabrelBoss::kWalking;
  Put(8.0f, 2.0f);
  Stomp(false);
  EXPECT_FLOAT_EQ(sabrel->signSpeed, 4.0f);
  bench.Frames(60);
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kFlaring);
  bench.Frame();
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kDashing);
  EXPECT_FLOAT_EQ(sabrel->speedX, 0.75f);
}

TEST_F(SabrelFight, HerSidesKillUnlessSheLiesAndNotOnceBeaten) {
  BeginFight();
  Player& hero = bench.Hero();
  for (const int moveState : {SabrelBoss::kWalking, SabrelBoss::kLying, SabrelBoss::kGettingUp}) {
    for (const bool beaten : {false, true}) {
      sabrel->moveState = moveState;
      sabrel->phase = beaten ? SabrelBoss::kDefeat : SabrelBoss::kFight;
      sabrel->speedX = 0.0f;
      Put(8.0f, 2.0f);
      hero.invincibility = 0;
      bench.State().deathFlag = 0;
      bench.HeroAtSide(sabrel->left, sabrel->bottom);
      sabrel->TouchPlayer(hero);
      EXPECT_EQ(bench.State().deathFlag, !beaten && moveState != SabrelBoss::kLying ? 1 : 0)
          << "move state " << moveState << (beaten ? ", beaten" : "");
    }
  }
}

// Over a bumped block under either edge in the row below her feet she
// trips: a tumble at a quarter of her speed, a landing, a lie.
TEST_F(SabrelFight, ADashOverABumpedBlockTumblesHerAndSheLiesWhereSheLands) {
  BeginFight();
  sabrel->moveState = SabrelBoss::kDashing;
  sabrel->speedX = -0.75f;
  Put(16.3f, 6.0f);
  bench.Frame();
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kDashing) << "no block bumped";
  Bump(14, 5);
  bench.Frame();
  bench.Frame();
  ASSERT_EQ(sabrel->moveState, SabrelBoss::kTumbling);
  EXPECT_FLOAT_EQ(sabrel->speedX, -0.75f / 4.0f);
  EXPECT_EQ(bench.Plays("Sound\\brake.wav"), 1);
  bench.FramesUntil([this] { return sabrel->moveState != SabrelBoss::kTumbling; }, 200);
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kLying);
  EXPECT_FLOAT_EQ(sabrel->bottom, std::floor(sabrel->bottom));
  bench.Frames(240);
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kLying);
  bench.Frame();
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kGettingUp);
}

// Beyond the map's sides (her dash runs from x -1 to W + 1) the cells hold
// no block; and the sides stop a tumble as walls do.
TEST_F(SabrelFight, OutsideTheMapThereIsNoBlockAndItsSidesStopATumble) {
  BeginFight();
  Bump(0, 1);
  sabrel->moveState = SabrelBoss::kDashing;
  sabrel->speedX = -0.75f;
  Put(-0.2f, 2.0f);  // her edges over columns -1 and 0 once she moves
  bench.Frame();
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kDashing) << "column -1, not 0";
  sabrel->moveState = SabrelBoss::kTumbling;
  sabrel->speedX = 0.1875f;
  sabrel->speedY = 0.0f;
  Put(18.9f, 8.0f);
  bench.FramesUntil([this] { return sabrel->moveState != SabrelBoss::kTumbling; }, 200);
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kLying);
  EXPECT_LE(sabrel->right, 20.0f);
  EXPECT_FLOAT_EQ(sabrel->bottom, 2.0f);
}

TEST_F(SabrelFight, ABumpUnderHerWalkKnocksHerUpWithoutAHit) {
  BeginFight();
  sabrel->moveState = SabrelBoss::kWalking;
  sabrel->speedX = 3.0f / 64.0f;
  sabrel->speedY = 0.0f;
  Put(13.2f, 6.0f);
  Bump(13, 5);
  bench.Frame();
  EXPECT_FLOAT_EQ(sabrel->speedY, 1.0f / 8.0f);
  bench.Frame();
  EXPECT_GT(sabrel->bottom, 6.0f);
  EXPECT_EQ(sabrel->hitsLeft, 6);
  EXPECT_EQ(sabrel->moveState, SabrelBoss::kWalking);
}

// Off screen she waits 3 x hits + 41 frames and warns on her side; the
// ghost fires every hits + 10 frames of her dashes and waits, a fan that
// sweeps below it.
TEST_F(SabrelFight, HerWaitAndTheGhostsFireShortenAsHerHitsFall) {
  BeginFight();
  const struct {
    int hits;
    int wait;
    int interval;
  } cases[] = {{6, 59, 16}, {1, 44, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE("hits left " + std::to_string(c.hits));
    sabrel->hitsLeft = c.hits;
    sabrel->moveState = SabrelBoss::kOffScreen;
    sabrel->counter = 0;
    sabrel->fireCounter = 0;
    Put(-2.0f, 6.0f);
    bench.State().CurrentArea()->bullets.clear();
    const int waited = bench.FramesUntil([this] { return sabrel->moveState == SabrelBoss::kDashing; }, 100);
    EXPECT_EQ(waited, c.wait);
    EXPECT_EQ(bench.Plays("Sound\\zubaac.wav") > 0, true);
    EXPECT_EQ(static_cast<int>(bench.State().CurrentArea()->bullets.size()), c.wait / c.interval);
    const auto* bullet = dynamic_cast<const StraightBullet*>(bench.State().CurrentArea()->bullets.front().Get());
    ASSERT_NE(bullet, nullptr);
    EXPECT_LT(bullet->vy, 0.0f) << "downward";
    EXPECT_NEAR(std::hypot(bullet->vx, bullet->vy), 1.0f / 8.0f, 1e-6f);
    // Fired at its interval, it moved in that frame too.
    EXPECT_NEAR(bullet->CentreX(), 10.0f + bullet->vx * static_cast<float>(c.wait - c.interval + 1), 1e-3f);
  }
}

TEST_F(SabrelFight, TheSixthHitEndsTheFightFallsAt90AndHandsOverAt210) {
  BeginFight();
  sabrel->hitsLeft = 1;
  sabrel->moveState = SabrelBoss::kLying;
  Put(8.0f, 2.0f);
  ASSERT_EQ(Stomp(true), 1);
  bench.Frame();
  EXPECT_EQ(sabrel->phase, SabrelBoss::kDefeat);
  ExpectFallThenHandOver(
      bench, [this] { return sabrel->counter; }, 90, 210);
}

TEST_F(SabrelFight, EveryShotThatMeetsHerIsAbsorbed) {
  EXPECT_TRUE(sabrel->StruckByBox(sabrel->left, sabrel->bottom, 0.5f, 0.5f, 1, 0));
  EXPECT_TRUE(sabrel->StruckByBox(sabrel->left, sabrel->bottom, 0.5f, 0.5f, 1, 1));
  EXPECT_FALSE(sabrel->StruckByBox(sabrel->right + 1.0f, sabrel->bottom, 0.5f, 0.5f, 1, 1));
}

// A new trail point of 32 pixels each update, the others a pixel smaller
// down to nothing (never below); the head pulses between 24 and 32.
TEST(HalfGhost, TheTrailShrinksToNothingAndTheHeadPulses) {
  BossBench bench;
  HalfGhost ghost(3.0f, 4.0f, nullptr);
  float smallest = 100.0f, largest = 0.0f;
  for (int i = 0; i < 40; ++i) {
    ghost.Update();
    smallest = std::min(smallest, ghost.headSize);
    largest = std::max(largest, ghost.headSize);
  }
  EXPECT_FLOAT_EQ(smallest, 24.0f);
  EXPECT_FLOAT_EQ(largest, 32.0f);
  const int newest = (ghost.cursor + HalfGhost::kTrail - 1) % HalfGhost::kTrail;
  EXPECT_FLOAT_EQ(ghost.trail[newest].size, 32.0f);
  EXPECT_FLOAT_EQ(ghost.trail[ghost.cursor].size, 1.0f) << "the oldest";
  for (int i = 0; i < 40; ++i) ghost.Update();
  for (const HalfGhost::TrailPoint& point : ghost.trail) EXPECT_GE(point.size, 1.0f);
  HalfGhost still(0.0f, 0.0f, nullptr);
  still.Update();
  for (const HalfGhost::TrailPoint& point : still.trail) EXPECT_GE(point.size, 0.0f);
}

}  // namespace
