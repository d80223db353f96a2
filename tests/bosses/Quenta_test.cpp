// The Quenta sisters' fight on the bench: the talk and set-up, the bumps
// and stomps on lifts and sisters, the circle's speed over the hits, the
// fans and notes (every bullet picture loaded from the generated tables),
// the choice of the sister who plays, the crumbling floor, and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/StraightBullet.h"
#include "bosses/BossPhase.h"
#include "bosses/QuentaBoss.h"
#include "engine/MusicManager.h"
#include "tests/bosses/BenchHelpers.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"

namespace {

constexpr int kArena = 4030;
constexpr double kTurn = 2.0 * 3.14159265358979323846;

class QuentaFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(kArena);
    quenta = &bench.Boss<QuentaBoss>();
  }

  // The talk (started in her first update), then the update that sets up
  // the fight.
  void BeginFight() {
    bench.Frame();
    bench.PassTalk();
    bench.Frame();
    ASSERT_EQ(quenta->phase, kBossFight);
    bench.Hero().invincibility = 1 << 20;
  }

  // The player under lift s moving up into it (a bump), above sister s
  // moving down onto her (a stomp), or beside her moving into her side.
  void Bumping(int s) {
    const QuentaBoss::Box& lift = quenta->lift[s];
    Place(lift.left + 1.0f, lift.bottom - kStandingHeight + 0.125f, 0.0f, 0.25f);
  }
  void Stomping(int s) {
    const QuentaBoss::Box& sister = quenta->sister[s];
    Place(sister.left, sister.top - 0.125f, 0.0f, -0.25f);
  }
  void Beside(int s) {
    const QuentaBoss::Box& sister = quenta->sister[s];
    Place(sister.left - kBodyWidth + 0.125f, sister.bottom + 0.25f, 0.25f, 0.0f);
  }
  void Place(float left, float bottom, float dx, float dy) { PlaceAirborne(bench, left, bottom, dx, dy); }
  // The lifts standing still, so that contacts are judged on the player's
  // motion alone.
  void StillLifts() {
    for (int s = 0; s < QuentaBoss::kSisters; ++s) quenta->liftSpeedX[s] = quenta->liftSpeedY[s] = 0.0f;
  }

  std::vector<StraightBullet*> Bullets() { return BulletsOf<StraightBullet>(*bench.State().CurrentArea()); }

  BossBench bench;
  QuentaBoss* quenta = nullptr;
};

TEST_F(QuentaFight, TalksInHerFirstUpdateThenTurnsTheCameraBackAndSetsUp) {
  Player& hero = bench.Hero();
  hero.SetPosition(3.75f, 3.5f);
  bench.Frame();
  EXPECT_TRUE(bench.TalkRuns("Data/Event/Quenta3Event.dat"));
  EXPECT_EQ(quenta->phase, kBossSetUp);
  EXPECT_EQ(bench.State().camera->targetX, 5.0f);
  EXPECT_EQ(bench.State().restartX, 3u);
  EXPECT_EQ(bench.State().restartY, 3u);
  EXPECT_FALSE(quenta->random);
  bench.PassTalk();
  bench.Frame();
  EXPECT_EQ(bench.State().camera->targetX, 0.0f);
  EXPECT_EQ(quenta->phase, kBossFight);
  EXPECT_EQ(quenta->counter, 0u);
  EXPECT_TRUE(quenta->random);
  // The lifts stood still until now, a third of a turn apart around (10, 9).
  EXPECT_EQ(quenta->angle, 0);
  EXPECT_FLOAT_EQ(quenta->lift[0].left, 13.0f);
  EXPECT_FLOAT_EQ(quenta->lift[0].bottom, 8.5f);
  EXPECT_FLOAT_EQ(quenta->sister[0].bottom, quenta->lift[0].top);
  bench.Frame();
  EXPECT_EQ(quenta->angle, -8);
  EXPECT_NEAR(quenta->liftSpeedY[0], quenta->lift[0].bottom - 8.5f, 1e-5f);
}

TEST_F(QuentaFight, BumpsCountOnlyUnderASisterWithHitsOutsideAReactionAndStompsOnlyBounce) {
  enum Contact { kBump, kStomp, kSide };
  const struct {
    const char* name;
    int hitSister;
    int hitsLeft;
    Contact contact;
    int hitsTaken;
    bool hurts;
  } cases[] = {
      {"bump", 0, 5, kBump, 1, false},
      {"bump that beats her", 0, 1, kBump, 1, false},
      {"bump during her own reaction", 2, 4, kBump, 0, false},
      {"bump during another's reaction", 3, 5, kBump, 0, false},
      {"bump under a beaten sister", 0, 0, kBump, 0, false},
      {"stomp", 0, 5, kStomp, 0, false},
      {"side", 0, 5, kSide, 0, true},
  };
  BeginFight();
  const int s = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player& hero = bench.Hero();
    hero.invincibility = 0;
    bench.State().deathFlag = 0;
    quenta->hitSister = c.hitSister;
    quenta->hitsLeft[s] = c.hitsLeft;
    quenta->maxSpin = 10;
    quenta->counter = 40;
    StillLifts();
    switch (c.contact) {
      case kBump: Bumping(s); break;
      case kStomp: Stomping(s); break;
      case kSide: Beside(s); break;
    }
    const int ouches = bench.Plays("Sound\\kedamaOuch.wav");
    EXPECT_FALSE(quenta->TouchPlayer(hero));
    EXPECT_EQ(quenta->hitsLeft[s], c.hitsLeft - c.hitsTaken);
    EXPECT_EQ(bench.State().deathFlag, c.hurts ? 1 : 0);
    EXPECT_EQ(quenta->hitSister, c.hitsTaken != 0 ? s + 1 : c.hitSister);
    EXPECT_EQ(quenta->maxSpin, 10 + c.hitsTaken);
    EXPECT_EQ(quenta->counter, c.hitsTaken != 0 ? 0u : 40u);
    EXPECT_EQ(bench.Plays("Sound\\kedamaOuch.wav") - ouches, c.hitsTaken != 0 && c.hitsLeft == 1 ? 1 : 0);
    if (c.contact == kBump) {
      // Every bump bounces the player down from the lift's bottom.
      EXPECT_EQ(hero.top, quenta->lift[s].bottom);
      EXPECT_EQ(hero.vy, -0.25f);
    }
    if (c.contact == kStomp) {
      EXPECT_EQ(hero.jumpHold, 22);
      EXPECT_EQ(hero.bottom, quenta->sister[s].top);
      EXPECT_EQ(hero.vx, hero.left - quenta->sister[s].left);
    }
  }
}

TEST_F(QuentaFight, ALandingRidesTheLiftAndAStepOffItsEndKeepsTheLiftsMotion) {
  BeginFight();
  bench.Frames(3);
  const int s = 2;
  Player& hero = bench.Hero();
  const QuentaBoss::Box lift = quenta->lift[s];
  Place(lift.left + 0.5f, lift.top - 0.125f, 0.0f, -0.25f);
  hero.vx = 0.0625f;
  quenta->TouchPlayer(hero);
  EXPECT_TRUE(hero.ride.Equals(quenta->self));
  EXPECT_EQ(hero.mode, kModeRiding);
  EXPECT_EQ(quenta->riderLift, s);
  EXPECT_FLOAT_EQ(hero.rideOffsetX, 0.5f);
  EXPECT_FLOAT_EQ(hero.rideVx, 0.0625f - quenta->liftSpeedX[s]);
  // Carried along the circle.
  bench.Frames(5);
  EXPECT_FLOAT_EQ(hero.bottom, quenta->lift[s].top);
  EXPECT_NEAR(hero.left - quenta->lift[s].left, hero.rideOffsetX, 1e-5f);
  hero.rideOffsetX = QuentaBoss::kLiftWidth + 0.0625f;
  hero.rideVx = 0.125f;
  quenta->TouchPlayer(hero);
  EXPECT_FALSE(hero.ride.IsAlive());
  EXPECT_EQ(hero.mode, kModeAirborne);
  EXPECT_EQ(hero.state, kStateInAir);
  EXPECT_FLOAT_EQ(hero.vx, quenta->liftSpeedX[s] + 0.125f);
}

// The circle turns one unit a frame faster with every hit: 8 units a frame
// at first, 22 after the fourteenth; the lifts stand still through each
// 61-frame reaction.
TEST_F(QuentaFight, TheCircleSpeedsUpFromEightToTwentyTwoOverTheHits) {
  BeginFight();
  std::vector<int> steps;
  for (int hits = 0; hits < 15; ++hits) {
    SCOPED_TRACE("hits " + std::to_string(hits));
    bench.Frames(2);
    int angle = quenta->angle;
    bench.Frame();
    steps.push_back(angle - quenta->angle);
    const int s = hits % 3;
    StillLifts();
    Bumping(s);
    quenta->TouchPlayer(bench.Hero());
    ASSERT_EQ(quenta->hitSister, s + 1);
    Place(1.25f, 3.0f, 0.0f, 0.0f);  // out of the lifts' way
    if (hits == 14) break;
    angle = quenta->angle;
    const int frames = bench.FramesUntil([this] { return quenta->hitSister == 0; }, 100);
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(quenta->angle, angle);
  }
  const std::vector<int> expected = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
  EXPECT_EQ(steps, expected);
  bench.Frame();
  EXPECT_EQ(quenta->phase, kBossDefeat);
}

// Every 113 frames each lift fans five bullets out of the circle's centre,
// at 1/16 tile a frame, 16 units apart, starting from the lift's angle
// mirrored about the x axis.
TEST_F(QuentaFight, EachLiftFansFiveBulletsEvery113Frames) {
  BeginFight();
  bench.FramesUntil([this] { return quenta->counter == 112; }, 200);
  EXPECT_EQ(Bullets().size(), 0u);
  bench.Frame();
  const std::vector<StraightBullet*> fans = Bullets();
  ASSERT_EQ(fans.size(), 15u);
  for (int s = 0; s < 3; ++s) {
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE("lift " + std::to_string(s) + ", bullet " + std::to_string(k));
      const StraightBullet& b = *fans[static_cast<size_t>(s * 5 + k)];
      const int heading = (-quenta->LiftAngle(s) + 16 * k) & 4095;
      EXPECT_NEAR(b.vx, std::cos(heading * kTurn / 4096.0) / 16.0, 1e-4);
      EXPECT_NEAR(b.vy, std::sin(heading * kTurn / 4096.0) / 16.0, 1e-4);
      EXPECT_NEAR(b.CentreX() - b.vx, 10.0f, 1e-5f);
      EXPECT_NEAR(b.CentreY() - b.vy, 9.0f, 1e-5f);
      EXPECT_EQ(b.width, 0.25f);
      EXPECT_EQ(b.drawWidth, 16.0f);
    }
  }
  bench.Frames(113);
  EXPECT_EQ(Bullets().size(), 30u);
}

// The generator's draw (NextInt(2, 0), scripted through a seed that gives
// it) picks the sister at 212; one who is out passes her turn on; at 273 the
// chosen sister plays, unless she has been beaten since.
TEST_F(QuentaFight, TheSisterWhoPlaysIsDrawnAmongThoseLeft) {
  const auto seedDrawing = [](int wanted) {
    for (std::uint32_t seed = 1;; ++seed)
      if (MersenneTwister(seed).NextInt(2, 0) == wanted) return seed;
  };
  const struct {
    int drawn;
    std::vector<int> out;
    int attacker;
  } cases[] = {
      {0, {}, 0}, {1, {}, 1}, {2, {}, 2}, {0, {0}, 1}, {2, {2}, 0}, {1, {1, 2}, 0}, {2, {0, 2}, 1}, {0, {0, 1}, 2},
  };
  BeginFight();
  for (const auto& c : cases) {
    SCOPED_TRACE("drawn " + std::to_string(c.drawn) + ", " + std::to_string(c.out.size()) + " out");
    for (int s = 0; s < 3; ++s) quenta->hitsLeft[s] = 5;
    for (int s : c.out) quenta->hitsLeft[s] = 0;
    quenta->random = Handle<MersenneTwister>(new MersenneTwister(seedDrawing(c.drawn)));
    quenta->attackCounter = QuentaBoss::kChooseAttacker;
    quenta->counter = 1;
    bench.Frame();
    EXPECT_EQ(quenta->attacker, c.attacker);
  }
  // Chosen, then beaten before her turn: no notes.
  bench.State().CurrentArea()->bullets.clear();
  for (int s = 0; s < 3; ++s) quenta->hitsLeft[s] = 5;
  quenta->attacker = 1;
  quenta->hitsLeft[1] = 0;
  quenta->attackCounter = QuentaBoss::kPlay;
  quenta->counter = 1;
  bench.Frame();
  EXPECT_EQ(Bullets().size(), 0u);
  EXPECT_EQ(quenta->attackCounter, 0);
}

TEST_F(QuentaFight, EachSisterPlaysHerOwnFourNotesFromHerCentre) {
  const struct {
    std::uint32_t colour;
    float speeds[4];
  } tunes[] = {
      {0xFFFFFF00u, {1.0f / 8.0f, 1.0f / 8.0f, 1.0f / 8.0f, 5.0f / 32.0f}},
      {0xFF00FFFFu, {2.0f / 32.0f, 3.0f / 32.0f, 4.0f / 32.0f, 5.0f / 32.0f}},
      {0xFFFF0000u, {1.0f / 8.0f, 1.0f / 4.0f, 1.0f / 8.0f, 1.0f / 4.0f}},
  };
  BeginFight();
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE("sister " + std::to_string(s));
    bench.State().CurrentArea()->bullets.clear();
    quenta->attacker = s;
    quenta->attackCounter = QuentaBoss::kPlay;
    quenta->counter = 1;
    bench.Frame();
    const std::vector<StraightBullet*> notes = Bullets();
    ASSERT_EQ(notes.size(), 4u);
    const QuentaBoss::Box& sister = quenta->sister[s];
    for (int k = 0; k < 4; ++k) {
      const StraightBullet& note = *notes[static_cast<size_t>(k)];
      EXPECT_EQ(note.colour, tunes[s].colour);
      EXPECT_EQ(note.spin, 1);
      EXPECT_EQ(note.width, 0.5f);
      EXPECT_EQ(note.drawWidth, 32.0f);
      EXPECT_NEAR(std::hypot(note.vx, note.vy), tunes[s].speeds[k], 1e-4f);
      EXPECT_NEAR(note.CentreX() - note.vx, (sister.left + sister.right) * 0.5f, 1e-4f);
    }
  }
}

// The floor's third row stays while all three sisters stand; once one is
// out, every 60 frames the blocks of that row in the middle column, then
// one column further each way, fall away: each block falls 1/32 tile a
// frame faster every frame and is gone below y -2.
TEST_F(QuentaFight, TheFloorCrumblesFromTheMiddleOnceASisterIsOut) {
  BeginFight();
  std::vector<ProbeBlock*> row(20, nullptr);
  for (int column = 1; column < 20; ++column) {
    ProbeBlock* probe = new ProbeBlock;
    probe->column = column;
    probe->row = 2;
    bench.State().CurrentArea()->Cell(column, 2)->Reset(probe);
    row[static_cast<size_t>(column)] = probe;
  }
  const auto blocksLeft = [this] {
    int blocks = 0;
    for (int column = 1; column < 20; ++column) blocks += CellBlock(bench.State(), column, 2) != nullptr;
    return blocks;
  };
  bench.Frames(200);
  EXPECT_EQ(blocksLeft(), 19);
  EXPECT_EQ(quenta->crumbleCounter, 0);

  quenta->hitsLeft[0] = 0;
  const int breaks = bench.Plays("Sound\\blockbreak.wav");
  bench.Frames(59);
  EXPECT_EQ(blocksLeft(), 19);
  // The middle block's fall, drawn frame by frame from the frame it leaves
  // its cell.
  ProbeBlock* middle = row[10];
  middle->draws.clear();
  for (int n = 1; n <= 16; ++n) bench.Frame(0, true);
  EXPECT_EQ(blocksLeft(), 18);
  EXPECT_EQ(CellBlock(bench.State(), 10, 2), nullptr);
  ASSERT_EQ(middle->draws.size(), 15u) << "gone below y -2 in its 16th update";
  for (int n = 1; n <= 15; ++n) {
    const float y = 2.0f - static_cast<float>(n * (n + 1)) / 64.0f;
    EXPECT_NEAR(middle->draws[static_cast<size_t>(n - 1)].second, (y - bench.State().camera->viewY) * 32.0f, 1e-3f);
    EXPECT_NEAR(middle->draws[static_cast<size_t>(n - 1)].first, (10.0f - bench.State().camera->viewX) * 32.0f, 1e-3f);
  }
  bench.FramesUntil([this] { return quenta->crumbleCounter == 120; }, 100);
  EXPECT_EQ(blocksLeft(), 16);
  EXPECT_EQ(CellBlock(bench.State(), 9, 2), nullptr);
  EXPECT_EQ(CellBlock(bench.State(), 11, 2), nullptr);
  bench.Frames(60 * 8);
  EXPECT_EQ(blocksLeft(), 0);
  EXPECT_EQ(bench.Plays("Sound\\blockbreak.wav") - breaks, 10);
  bench.Frames(120);
  EXPECT_EQ(bench.Plays("Sound\\blockbreak.wav") - breaks, 10) << "the row's end: nothing more breaks";
  EXPECT_NE(CellBlock(bench.State(), 0, 2), nullptr) << "the left wall's foot stays";
  EXPECT_NE(CellBlock(bench.State(), 10, 1), nullptr) << "the rows below stay";
}

TEST_F(QuentaFight, TheLastHitEmptiesTheBulletsAndHandsOverFromTheSixtyFirstFrame) {
  BeginFight();
  bench.State().CurrentArea()->bullets.push_back(Handle<Bullet>(new InertBullet));
  quenta->hitsLeft[0] = quenta->hitsLeft[1] = 0;
  quenta->hitsLeft[2] = 1;
  StillLifts();
  Bumping(2);
  quenta->TouchPlayer(bench.Hero());
  ASSERT_EQ(quenta->hitsLeft[2], 0);
  bench.Frame();
  EXPECT_EQ(quenta->phase, kBossDefeat);
  EXPECT_EQ(quenta->counter, 0u);
  EXPECT_EQ(bench.State().CurrentArea()->bullets.size(), 0u);
  EXPECT_FALSE(gMusicManager->IsPlaying());
  const float sinking = quenta->sister[2].bottom;
  bench.FramesUntil([this] { return quenta->counter == 60; }, 100);
  EXPECT_EQ(bench.State().goalFlag, 0);
  EXPECT_LT(quenta->sister[2].bottom, sinking) << "the beaten sisters sink";
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver());
}

}  // namespace
