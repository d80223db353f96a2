// Hopsa's fight on the bench: the hold and the talk, the shots that hurt
// her and the contacts that do not, her chase and hops, the mallets and
// their cadence by the bolts left, both of her ends (knocked away, and
// through the floor that opens, on maps of three widths), her reset and
// what her destruction does to the bolt counter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/ArcBullet.h"
#include "bosses/HopsaBoss.h"
#include "engine/MusicManager.h"
#include "engine/SinTable.h"
#include "stage/BoltBlock.h"
#include "tests/bosses/BenchHelpers.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"

namespace {

constexpr int kArena = 6010;

// A flat map of the given width with Hopsa centred on x 10 and no bolts:
// the player at column 3, the floor in rows 0 to 2.
std::string FlatArena(int width) {
  std::string text = "time 300\ncell # 129\ncell S 0 16\ncell H 0 202\nmap a\nscene 96\nmusic 2\ngrid\n";
  for (int row = 0; row < 8; ++row) text += std::string(static_cast<size_t>(width), '.') + "\n";
  std::string start(static_cast<size_t>(width), '.');
  start[3] = 'S';
  start[9] = 'H';
  text += start + "\n";
  for (int row = 0; row < 3; ++row) text += std::string(static_cast<size_t>(width), '#') + "\n";
  return text + "end\n";
}

class HopsaFight : public ::testing::Test {
 protected:
  void Start(int stageId = kArena) {
    bench.Start(stageId);
    hopsa = &bench.Boss<HopsaBoss>();
  }

  // The hold, the talk and its update: the fight's first update comes next.
  void BeginFight() {
    bench.Frames(61);
    bench.PassTalk();
    ASSERT_EQ(hopsa->phase, HopsaBoss::kFight);
    bench.Hero().invincibility = 1 << 20;
  }

  // The new mallets of one update.
  std::vector<ArcBullet*> MalletsOfAFrame() {
    bench.State().CurrentArea()->bullets.clear();
    bench.Frame();
    return BulletsOf<ArcBullet>(*bench.State().CurrentArea());
  }

  BossBench bench;
  HopsaBoss* hopsa = nullptr;
};

TEST_F(HopsaFight, HoldsThePlayerASecondThenTalksAndTurnsItTowardHer) {
  Start();
  Player& hero = bench.Hero();
  const unsigned int restartX = bench.State().restartX;
  bench.Frames(59);
  EXPECT_EQ(hopsa->phase, HopsaBoss::kHold);
  EXPECT_TRUE(hero.savedInput) << "frozen";
  hero.facing = 0;
  bench.Frame();
  EXPECT_EQ(hopsa->phase, HopsaBoss::kTalk);
  EXPECT_EQ(hopsa->counter, 0u);
  EXPECT_FALSE(hero.savedInput);
  EXPECT_EQ(hero.facing, 1) << "the player, left of her, faces right";
  EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot);
  bench.Frame();
  EXPECT_TRUE(bench.TalkRuns("Data/Event/HopsaEvent.dat"));
  EXPECT_EQ(hopsa->phase, HopsaBoss::kFight);
  EXPECT_EQ(hopsa->counter, 0u);
  EXPECT_TRUE(hopsa->random);
  EXPECT_EQ(bench.State().restartX, restartX) << "no restart point of her own";
}

TEST_F(HopsaFight, ShotsCostHerEightForALobAndOneOtherwiseOnlyInTheFight) {
  Start();
  BeginFight();
  const struct {
    int phase;
    std::uint8_t lob;
    bool meets;
    int lost;
    bool usedUp;
  } cases[] = {
      {HopsaBoss::kFight, 1, true, 8, true},   {HopsaBoss::kFight, 0, true, 1, true},
      {HopsaBoss::kFight, 1, false, 0, false}, {HopsaBoss::kHold, 1, true, 0, false},
      {HopsaBoss::kTalk, 0, true, 0, false},   {HopsaBoss::kDefeat, 1, true, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + ", lob " + std::to_string(c.lob) +
                 (c.meets ? ", meeting her" : ", missing her"));
    hopsa->phase = c.phase;
    hopsa->hitPoints = 100;
    hopsa->shotSide = 0;
    const int ouches = bench.Plays("Sound\\kedamaOuch.wav");
    const float x = c.meets ? hopsa->left : hopsa->right + 0.5f;
    EXPECT_EQ(hopsa->StruckByBox(x, hopsa->bottom, 0.5f, 0.5f, 1, c.lob), c.usedUp);
    EXPECT_EQ(hopsa->hitPoints, 100 - c.lost);
    EXPECT_EQ(hopsa->shotSide, c.usedUp ? 1 : 0);
    EXPECT_EQ(bench.Plays("Sound\\kedamaOuch.wav") - ouches, c.usedUp ? 1 : 0);
  }
}

// A stomp does her no harm: a diving player bounces off, and every other
// contact, a plain landing on her too, costs the player a life.
TEST_F(HopsaFight, StompsOnlyBounceAndEveryOtherContactHurts) {
  Start();
  BeginFight();
  enum Contact { kFromAbove, kFromTheSide };
  const struct {
    int phase;
    Contact contact;
    bool diving;
    bool bounces;
    bool hurts;
  } cases[] = {
      {HopsaBoss::kFight, kFromAbove, true, true, false},    {HopsaBoss::kFight, kFromAbove, false, false, true},
      {HopsaBoss::kFight, kFromTheSide, false, false, true}, {HopsaBoss::kHold, kFromTheSide, false, false, true},
      {HopsaBoss::kDefeat, kFromAbove, true, false, false},  {HopsaBoss::kDefeat, kFromTheSide, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + (c.contact == kFromAbove ? ", from above" : ", from the side") +
                 (c.diving ? ", diving" : ""));
    Player& hero = bench.Hero();
    hero.invincibility = 0;
    bench.State().deathFlag = 0;
    hopsa->phase = c.phase;
    hopsa->vx = hopsa->vy = 0.0f;
    const int points = hopsa->hitPoints;
    if (c.contact == kFromAbove) {
      PlaceAirborne(bench, hopsa->left, hopsa->top - 0.125f, 0.0f, -0.25f);
    } else {
      PlaceAirborne(bench, hopsa->left - hero.width + 0.125f, hopsa->bottom, 0.125f, 0.0f);
    }
    hero.state = c.diving ? kStateHipDrop : kStateInAir;
    const int steps = bench.Plays("Sound\\step.wav");
    EXPECT_FALSE(hopsa->TouchPlayer(hero));
    EXPECT_EQ(bench.State().deathFlag, c.hurts ? 1 : 0);
    EXPECT_EQ(bench.Plays("Sound\\step.wav") - steps, c.bounces ? 1 : 0);
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == hopsa->top, c.bounces);
    EXPECT_EQ(hopsa->hitPoints, points);
  }
}

TEST_F(HopsaFight, WalksAfterThePlayerSwaysWithinReachAndHopsAtWallsAndAfterIdling) {
  Start();
  BeginFight();
  EXPECT_EQ(hopsa->Reach(), 1);
  hopsa->hitPoints = 86;
  EXPECT_EQ(hopsa->Reach(), 1);
  hopsa->hitPoints = 85;
  EXPECT_EQ(hopsa->Reach(), 0) << "below 86 points she never sways";
  hopsa->hitPoints = HopsaBoss::kHitPoints;

  // Far: she eases toward 1/64 of the distance a frame.
  Player& hero = bench.Hero();
  hero.SetPosition(hopsa->left - 6.0f, 3.0f);
  hopsa->vx = 0.0f;
  bench.Frame();
  const float ahead = hero.left - hopsa->left;
  EXPECT_NEAR(hopsa->vx, (ahead / 64.0f) / 8.0f, 0.01f);
  EXPECT_EQ(hopsa->idleCounter, 0);

  // Within reach: the sway, 180 frames to a turn, and a hop after 180 frames.
  hero.SetPosition(hopsa->left + 0.5f, 3.0f);
  bench.Frame();
  EXPECT_FLOAT_EQ(hopsa->vx, gSinTable->Cos(static_cast<int>(1024u * hopsa->counter / 45u)) / 32.0f);
  for (int i = 0; i < 179; ++i) {
    hero.SetPosition(hopsa->left + 0.5f, 3.0f);
    bench.Frame();
  }
  EXPECT_EQ(hopsa->idleCounter, 180);
  EXPECT_EQ(hopsa->airborne, 0);
  hero.SetPosition(hopsa->left + 0.5f, 3.0f);
  bench.Frame();
  EXPECT_EQ(hopsa->idleCounter, 0);
  EXPECT_EQ(hopsa->airborne, 1);
  EXPECT_FLOAT_EQ(hopsa->vy, HopsaBoss::kHopSpeed);
  bench.FramesUntil([this] { return hopsa->airborne == 0; }, 200);
  EXPECT_EQ(hopsa->bottom, 3.0f) << "landed on the floor";

  // Walking into a wall: a hop straight up.
  ProbeBlock* wall = new ProbeBlock;
  const int column = static_cast<int>(hopsa->right) + 1;
  wall->column = column;
  wall->row = 3;
  bench.State().CurrentArea()->Cell(column, 3)->Reset(wall);
  hero.SetPosition(hopsa->left + 8.0f, 3.0f);
  bench.FramesUntil([this] { return hopsa->airborne != 0; }, 200);
  ASSERT_EQ(hopsa->airborne, 1);
  EXPECT_FLOAT_EQ(hopsa->right, static_cast<float>(column));
  EXPECT_GT(hopsa->vy, 0.24f);
}

TEST_F(HopsaFight, HerWalkingFramesTurnFasterAsSheWalksFasterButNeverFasterThanEveryFrame) {
  HopsaBoss hopsa;
  const std::pair<float, int> cases[] = {{0.0f, 15}, {0.1f, 14}, {-0.55f, 9}, {1.4f, 1}, {2.5f, 1}};
  for (const auto& [vx, interval] : cases) {
    hopsa.vx = vx;
    EXPECT_EQ(hopsa.WalkInterval(), interval) << "speed " << vx;
  }
}

// One mallet on every (bolts + 1)-th update of the first half of each
// 120-update cycle: the more bolts are left, the fewer she throws. With
// none left the fight is over.
TEST_F(HopsaFight, TheMalletsComeOnceInEveryBoltsLeftPlusOneUpdatesOfEachCyclesFirstHalf) {
  Start();
  BeginFight();
  for (int bolts = 1; bolts <= 3; ++bolts) {
    SCOPED_TRACE("bolts left " + std::to_string(bolts));
    gBoltCount = bolts;
    hopsa->counter = 0;
    std::set<unsigned int> thrown;
    for (int i = 0; i < 240; ++i) {
      // Far away, where no mallet meets the player and ends there.
      bench.Hero().SetPosition(hopsa->left > 13.0f ? 2.0f : 24.0f, 3.0f);
      if (!MalletsOfAFrame().empty()) thrown.insert(hopsa->counter);
    }
    std::set<unsigned int> expected;
    for (unsigned int c = 1; c <= 240; ++c)
      if (c % 120 < 60 && c % static_cast<unsigned int>(bolts + 1) == 0) expected.insert(c);
    EXPECT_EQ(thrown, expected);
  }
  gBoltCount = 0;
  EXPECT_TRUE(MalletsOfAFrame().empty());
  EXPECT_EQ(hopsa->phase, HopsaBoss::kDefeat);
}

// Thrown from her top at 0.375 a tile a frame, leaning toward the player:
// up-left at 1152 + 2t + aim, up-right at 896 + aim, with aim the
// generator's NextInt(64, -64) and t the lean of her walk.
TEST_F(HopsaFight, EachMalletLeansTowardThePlayerByTheGeneratorsAimAndHerWalk) {
  Start();
  BeginFight();
  gBoltCount = 1;
  for (const bool playerLeft : {true, false}) {
    for (const float speed : {0.0f, 0.25f, 0.75f}) {
      SCOPED_TRACE(std::string(playerLeft ? "player left" : "player right") + ", speed " + std::to_string(speed));
      bench.Hero().SetPosition(playerLeft ? hopsa->left - 6.0f : hopsa->left + 6.0f, 3.0f);
      hopsa->counter = 1;  // the next update, the second, throws
      MersenneTwister copy = *hopsa->random;
      // Her speed after the update's step and chase, which the throw reads.
      hopsa->vx = speed;
      const float ahead = bench.Hero().left - (hopsa->left + speed);
      const float vx = speed + (ahead / 64.0f - speed) / 8.0f;
      const std::vector<ArcBullet*> mallets = MalletsOfAFrame();
      ASSERT_EQ(mallets.size(), 1u);
      const ArcBullet& m = *mallets[0];
      const int t = std::fabs(vx) > 0.5f ? 64 : static_cast<int>(128.0f * std::fabs(vx));
      const int aim = copy.NextInt(64, -64);
      const int angle = playerLeft ? 1152 + 2 * t + aim : 896 + aim;
      float ex = 0.375f;
      float ey = 0.0f;
      TurnVector(ex, ey, angle);
      EXPECT_NEAR(m.vx, ex, 1e-5f);
      EXPECT_NEAR(m.vy, ey - 1.0f / 128.0f, 1e-5f) << "one update of gravity";
      EXPECT_EQ(m.gravity, -1.0f / 128.0f);
      EXPECT_EQ(m.spin, 1);
      EXPECT_EQ(m.spinStep, playerLeft ? 128 : -128);
      EXPECT_EQ(m.flip, playerLeft ? 1 : 0);
      EXPECT_EQ(m.width, 0.25f);
      EXPECT_NEAR(m.CentreX() - m.vx, (hopsa->left + hopsa->right) * 0.5f, 0.25f);
    }
  }
}

TEST_F(HopsaFight, OutOfPointsSheIsKnockedAwayWithABonusAndHandsOverAtOneTwenty) {
  for (const std::uint8_t side : {0, 1}) {
    SCOPED_TRACE("shot facing " + std::to_string(side));
    Start();
    BeginFight();
    bench.State().CurrentArea()->bullets.push_back(Handle<Bullet>(new InertBullet));
    hopsa->hitPoints = 8;
    ASSERT_TRUE(hopsa->StruckByBox(hopsa->left, hopsa->bottom, 0.5f, 0.5f, side, 1));
    const int score = bench.State().score;
    bench.Frame();
    EXPECT_EQ(hopsa->phase, HopsaBoss::kDefeat);
    EXPECT_EQ(hopsa->counter, 0u);
    EXPECT_EQ(bench.State().score - score, 100000);
    EXPECT_EQ(bench.State().CurrentArea()->bullets.size(), 0u);
    EXPECT_FALSE(gMusicManager->IsPlaying());
    EXPECT_TRUE(bench.Hero().savedInput) << "frozen";
    EXPECT_EQ(hopsa->vx, side != 0 ? -1.0f / 16.0f : 1.0f / 16.0f);
    const float left = hopsa->left;
    bench.FramesUntil([this] { return hopsa->counter == 119; }, 200);
    EXPECT_GT(hopsa->left - left, side != 0 ? -100.0f : 7.0f);
    EXPECT_LT(hopsa->left - left, side != 0 ? -7.0f : 100.0f);
    EXPECT_EQ(bench.State().goalFlag, 0);
    bench.Frame();
    EXPECT_TRUE(bench.HandedOver());
  }
}

// With no bolt left the floor opens: every 6 updates a ring of columns
// around x 9, 21, 33, ... (below the map's width) loses its rows 0 to 2,
// from 5 columns out to the middle; columns outside the map are skipped.
TEST_F(HopsaFight, TheLastBoltOpensTheFloorRingByRingOnMapsOfAnyWidth) {
  for (const int width : {27, 24, 12}) {
    SCOPED_TRACE("width " + std::to_string(width));
    const int stage = 9100 + width;
    bench.runner.WriteStage(stage, FlatArena(width));
    Start(stage);
    ASSERT_EQ(gBoltCount, 0);
    bench.Frames(61);
    bench.PassTalk();
    bench.Frame();
    ASSERT_EQ(hopsa->phase, HopsaBoss::kDefeat);
    EXPECT_TRUE(bench.Hero().savedInput) << "frozen";
    EXPECT_FALSE(gMusicManager->IsPlaying());
    const auto open = [this, width] {
      std::set<int> columns;
      for (int column = 0; column < width; ++column) {
        bool empty = true;
        for (int row = 0; row < 3; ++row) empty = empty && CellBlock(bench.State(), column, row) == nullptr;
        if (empty) columns.insert(column);
      }
      return columns;
    };
    std::set<int> expected;
    for (int f = 5; f >= 0; --f) {
      bench.FramesUntil([this, f] { return hopsa->counter == static_cast<unsigned int>(6 * (6 - f)) - 1; }, 10);
      EXPECT_EQ(open(), expected);
      bench.Frame();
      for (int g = 9; g < width; g += 12)
        for (const int column : {g - f, g + f})
          if (column >= 0 && column < width) expected.insert(column);
      EXPECT_EQ(open(), expected) << "f " << f;
    }
    const int falls = bench.Plays("Sound\\Fall.wav");
    bench.Frames(5);
    EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), falls);
    bench.Frame();
    EXPECT_EQ(hopsa->counter, 42u);
    EXPECT_EQ(bench.Plays("Sound\\Fall.wav") - falls, 1);
    EXPECT_EQ(open(), expected);
    bench.FramesUntil([this] { return hopsa->counter == 179; }, 200);
    EXPECT_LT(hopsa->top, 0.0f) << "she fell through";
    EXPECT_EQ(bench.State().goalFlag, 0);
    bench.Frame();
    EXPECT_TRUE(bench.HandedOver());
  }
}

TEST_F(HopsaFight, AResetPutsHerBackOnHerCell) {
  Start();
  BeginFight();
  bench.Frames(40);
  hopsa->airborne = 1;
  hopsa->vy = 0.1f;
  hopsa->Reset();
  EXPECT_EQ(hopsa->counter, 0u);
  EXPECT_EQ(hopsa->airborne, 0);
  EXPECT_EQ(hopsa->vx, 0.0f);
  EXPECT_EQ(hopsa->vy, 0.0f);
  EXPECT_FLOAT_EQ((hopsa->left + hopsa->right) * 0.5f, static_cast<float>(hopsa->x) + 1.0f);
  EXPECT_EQ(hopsa->bottom, static_cast<float>(hopsa->y));
  EXPECT_EQ(hopsa->phase, HopsaBoss::kFight);
}

TEST_F(HopsaFight, HerDestructionSetsTheBoltCounterToZero) {
  Start();
  EXPECT_EQ(gBoltCount, 6) << "the arena's two counted bolts";
  delete new HopsaBoss;
  EXPECT_EQ(gBoltCount, 0);
}

}  // namespace
