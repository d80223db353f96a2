// Frimla on the bench: her scene, the timing of her shots and leaps, her
// drops through the ice on small grids, her contacts, her fall out of the
// area with the hand-over, and her reset.
#include <gtest/gtest.h>

#include <string>

#include "actors/SplitBullet.h"
#include "actors/StraightBullet.h"
#include "bosses/FrimlaBoss.h"
#include "bosses/FrimlaScene.h"
#include "tests/bosses/BossBench.h"

namespace {

constexpr int kArena = 3020;
constexpr int kGrid = 9970;

int Count(StageList<Bullet>& bullets, bool split) {
  int count = 0;
  bullets.ForEach([&](Bullet& bullet) {
    if (split ? dynamic_cast<SplitBullet*>(&bullet) != nullptr : dynamic_cast<StraightBullet*>(&bullet) != nullptr)
      ++count;
  });
  return count;
}

class FrimlaFight : public ::testing::Test {
 protected:
  // The arena, or a grid of rows (top row first) under the usual legend:
  // '#' ground, 'I' ice, 'S' the player, 'F' Frimla.
  void Start(const std::string& rows = "") {
    int stage = kArena;
    if (!rows.empty()) {
      stage = kGrid;
      bench.runner.WriteStage(kGrid,
                              "time 300\ncell # 129\ncell I 253\ncell S 0 16\ncell F 0 136\nmap a\nscene "
                              "32\nmusic 2\ngrid\n" +
                                  rows + "end\n");
    }
    bench.Start(stage);
    frimla = &bench.Boss<FrimlaBoss>();
  }

  // Her scene passed: the fight's first update comes next.
  void BeginFight() {
    bench.Frame();
    bench.PassTalk();
    ASSERT_EQ(frimla->phase, FrimlaBoss::kSetUp);
  }

  // Her fight without her scene, the player out of harm's way.
  void FightAtOnce() {
    frimla->phase = FrimlaBoss::kFight;
    bench.Hero().invincibility = 1 << 20;
  }

  // A drop from the bottom with her centre on x.
  void DropFrom(float x, float bottom) {
    frimla->left = x - FrimlaBoss::kWidth * 0.5f;
    frimla->right = frimla->left + FrimlaBoss::kWidth;
    frimla->bottom = bottom;
    frimla->top = bottom + FrimlaBoss::kHeight;
    frimla->attackState = FrimlaBoss::kDropping;
    frimla->fightCounter = 0;
    frimla->vy = 0.0f;
    frimla->brokeLeft = frimla->brokeRight = frimla->justBroke = 0;
  }

  int DropUntilDone(int limit = 200) {
    return bench.FramesUntil(
        [this] { return frimla->attackState != FrimlaBoss::kDropping || frimla->phase != FrimlaBoss::kFight; }, limit);
  }

  bool Ice(int column, int row) {
    const Block* block = bench.State().CurrentArea()->BlockAt(column, row);
    return block != nullptr && block->code == FrimlaBoss::kIceCode;
  }

  BossBench bench;
  FrimlaBoss* frimla = nullptr;
};

TEST_F(FrimlaFight, StartsHerSceneInHerFirstUpdateAndFightsInTheUpdateAfterIt) {
  Start();
  bench.Frame();
  const auto* scene = dynamic_cast<const FrimlaScene*>(bench.State().CurrentArea()->sceneSlot.Get());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(frimla->phase, FrimlaBoss::kSetUp);
  EXPECT_EQ(frimla->fightCounter, 0u);
  bench.PassTalk();
  EXPECT_EQ(frimla->phase, FrimlaBoss::kSetUp);
  bench.Frame();
  EXPECT_EQ(frimla->phase, FrimlaBoss::kFight);
  EXPECT_EQ(frimla->fightCounter, 1u);
}

// Her picture falls 7/32 of a tile a frame from y 20 and lands on y 7 in the
// 60th update with a crash; after 100 more frames (at the 101st) she talks.
TEST_F(FrimlaFight, HerSceneLandsHerOnSevenAndLetsHerTalkAfterAHundredFrames) {
  Start();
  bench.Frame();
  const auto* scene = dynamic_cast<const FrimlaScene*>(bench.State().CurrentArea()->sceneSlot.Get());
  ASSERT_NE(scene, nullptr);
  const int breaks = bench.Plays("Sound\\blockbreak.wav");
  bench.Frames(59);
  EXPECT_EQ(scene->stage, FrimlaScene::kFalling);
  EXPECT_FLOAT_EQ(scene->pictureY, 20.0f - 59.0f * 7.0f / 32.0f);
  bench.Frame();
  EXPECT_EQ(scene->stage, FrimlaScene::kLanded);
  EXPECT_EQ(scene->pictureY, 7.0f);
  EXPECT_EQ(scene->script->started, 1);
  EXPECT_EQ(bench.Plays("Sound\\blockbreak.wav"), breaks + 1);
  bench.Frames(FrimlaScene::kPauseFrames);
  EXPECT_EQ(scene->stage, FrimlaScene::kLanded);
  EXPECT_EQ(scene->stageCounter, FrimlaScene::kPauseFrames);
  bench.Frame();
  EXPECT_EQ(scene->stage, FrimlaScene::kTalking);
  bench.PassTalk();
  EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot);
}

// Shots at c = I (one straight bullet) and 3I (three splitting ones), the
// leap at 5I; each landing's rest shortens I by one, down to 1.
TEST_F(FrimlaFight, ShootsAndLeapsOnTheFramesOfHerIntervalWhichShrinksEachRoundButNotBelowOne) {
  Start();
  FightAtOnce();
  StageList<Bullet>& bullets = bench.State().CurrentArea()->bullets;
  for (const int interval : {45, 44, 43, 1}) {
    SCOPED_TRACE("interval " + std::to_string(interval));
    frimla->interval = interval + 1;
    frimla->attackState = FrimlaBoss::kLanded;
    frimla->fightCounter = FrimlaBoss::kLandedFrames;
    bench.Frame();
    ASSERT_EQ(frimla->interval, interval == 1 ? 1 : interval);
    if (interval == 1) {
      frimla->interval = 1;
      frimla->attackState = FrimlaBoss::kLanded;
      frimla->fightCounter = FrimlaBoss::kLandedFrames;
      bench.Frame();
      EXPECT_EQ(frimla->interval, 1);
    }
    ASSERT_EQ(frimla->attackState, FrimlaBoss::kShooting);
    bullets.clear();
    bench.Frames(interval - 1);
    EXPECT_EQ(Count(bullets, false), 0);
    bench.Frame();
    EXPECT_EQ(Count(bullets, false), 1);
    bench.Frames(2 * interval - 1);
    EXPECT_EQ(Count(bullets, true), 0);
    bench.Frame();
    EXPECT_EQ(Count(bullets, true), 3);
    bench.Frames(2 * interval - 1);
    EXPECT_EQ(frimla->attackState, FrimlaBoss::kShooting);
    bench.Frame();
    EXPECT_EQ(frimla->attackState, FrimlaBoss::kLeaping);
    EXPECT_EQ(frimla->fightCounter, 0u);
  }
}

TEST_F(FrimlaFight, LeapsTenRowsUpOverThePlayersRightEdgeHeldBetweenTwoAndEighteen) {
  Start();
  FightAtOnce();
  const struct {
    float playerLeft;
    float target;
  } cases[] = {{0.25f, 2.0f}, {7.5f, 8.0f}, {18.75f, 18.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE("player at " + std::to_string(c.playerLeft));
    bench.Hero().SetPosition(c.playerLeft, 3.0f);
    frimla->attackState = FrimlaBoss::kShooting;
    frimla->fightCounter = 5u * static_cast<unsigned int>(frimla->interval) - 1u;
    const float bottom = frimla->bottom;
    bench.Frame();
    ASSERT_EQ(frimla->attackState, FrimlaBoss::kLeaping);
    EXPECT_EQ(frimla->targetX, c.target);
    EXPECT_EQ(frimla->targetY, bottom + 10.0f);
    EXPECT_EQ(frimla->facingRight, c.target > frimla->startX ? 1 : 0);
    bench.Frames(15);
    EXPECT_FLOAT_EQ(frimla->CentreX(), frimla->startX + (c.target - frimla->startX) * 0.5f);
    EXPECT_FLOAT_EQ(frimla->bottom, bottom + 5.0f);
    bench.Frames(15);
    EXPECT_EQ(frimla->attackState, FrimlaBoss::kDropping);
    EXPECT_EQ(frimla->CentreX(), c.target);
    EXPECT_EQ(frimla->bottom, bottom + 10.0f);
    frimla->Reset();
  }
}

// On the arena's two layers: a drop breaks the cell under her in each of
// her two columns and lands on the layer below; a drop half over a broken
// column breaks the other column's cell only and lands on the ice below.
TEST_F(FrimlaFight, EachDropBreaksOneLayerOfIceAndLandsOnTheNext) {
  Start();
  FightAtOnce();
  const int breaks = bench.Plays("Sound\\blockbreak.wav");
  DropFrom(8.0f, 13.0f);
  DropUntilDone();
  EXPECT_EQ(frimla->attackState, FrimlaBoss::kLanded);
  EXPECT_EQ(frimla->bottom, 2.0f);
  EXPECT_EQ(frimla->vy, 0.0f);
  EXPECT_FALSE(Ice(7, 2) || Ice(8, 2));
  EXPECT_TRUE(Ice(7, 1) && Ice(8, 1) && Ice(6, 2) && Ice(9, 2));
  EXPECT_EQ(bench.State().CurrentArea()->effects.UpdateCount(), 2u) << "ice debris of each cell";
  // Two cells broken, then a landing on each of the two below.
  EXPECT_EQ(bench.Plays("Sound\\blockbreak.wav"), breaks + 4);
  DropFrom(9.0f, 13.0f);
  DropUntilDone();
  EXPECT_EQ(frimla->bottom, 2.0f);
  EXPECT_FALSE(Ice(9, 2));
  EXPECT_TRUE(Ice(8, 1) && Ice(9, 1));
  DropFrom(8.0f, 13.0f);
  DropUntilDone();
  EXPECT_FALSE(Ice(7, 1) || Ice(8, 1));
  EXPECT_EQ(frimla->phase, FrimlaBoss::kDefeat);
  EXPECT_LT(frimla->bottom, FrimlaBoss::kFallenOut);
}

// Above the map's top and past its right side the cells are empty: her
// right column may be the width itself.
TEST_F(FrimlaFight, CellsOutsideTheMapLetHerFallOn) {
  Start(
      "....F.............\n"
      "..................\n"
      "..................\n"
      "S.................\n"
      "#...............II\n");
  FightAtOnce();
  DropFrom(18.0f, 8.0f);
  DropUntilDone();
  EXPECT_FALSE(Ice(17, 0));
  EXPECT_EQ(frimla->phase, FrimlaBoss::kDefeat);
}

TEST_F(FrimlaFight, FallenOutSheHandsTheStageOverPicturesFirstThenTheFlags) {
  Start(
      "....................\n"
      "..F.................\n"
      "....................\n"
      "S...................\n"
      "#...................\n");
  FightAtOnce();
  const int falls = bench.Plays("Sound\\Fall.wav");
  DropFrom(10.0f, 3.0f);
  bench.FramesUntil([this] { return frimla->bottom < FrimlaBoss::kFallenOut; }, 100);
  EXPECT_EQ(frimla->phase, FrimlaBoss::kFight);
  bench.Frame();
  ASSERT_EQ(frimla->phase, FrimlaBoss::kDefeat);
  EXPECT_EQ(frimla->defeatCounter, 0);
  bench.Frame();
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), falls + 1);
  bench.Frames(174);
  EXPECT_EQ(frimla->phase, FrimlaBoss::kHandOver);
  EXPECT_TRUE(bench.State().screenPicture1 && bench.State().screenPicture2);
  EXPECT_EQ(bench.State().goalFlag, 0);
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver());
}

TEST_F(FrimlaFight, OnlyADivingStompIsSafeAndItOnlyBouncesThePlayer) {
  Start();
  FightAtOnce();
  bench.Hero().invincibility = 0;
  const struct {
    const char* name;
    float dx, dy;  // the player's last move onto her
    int state;
    bool dies;
  } cases[] = {
      {"diving stomp", 0.0f, -0.5f, kStateHipDrop, false},
      {"plain landing", 0.0f, -0.25f, kStateInAir, true},
      {"from the side", 0.125f, 0.0f, kStateWalking, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player& hero = bench.Hero();
    bench.State().deathFlag = 0;
    const float x = c.dx > 0.0f ? frimla->left - hero.width + 0.0625f : frimla->left;
    const float y = c.dy < 0.0f ? frimla->top - 0.125f : frimla->bottom;
    bench.HeroMoved(x, y, c.dx, c.dy, c.state);
    frimla->TouchPlayer(hero);
    EXPECT_EQ(bench.State().deathFlag, c.dies ? 1 : 0);
    if (!c.dies) {
      EXPECT_EQ(hero.bottom, frimla->top);
      EXPECT_EQ(hero.vy, 0.28125f);
      EXPECT_EQ(hero.state, kStateInAir);
    }
  }
  EXPECT_EQ(frimla->phase, FrimlaBoss::kFight);
}

TEST_F(FrimlaFight, AResetSendsHerHomeShootingAtTheFirstInterval) {
  Start();
  FightAtOnce();
  const float left = frimla->left;
  DropFrom(8.0f, 13.0f);
  frimla->interval = 30;
  frimla->facingRight = 1;
  frimla->brokeLeft = frimla->justBroke = 1;
  frimla->Reset();
  EXPECT_EQ(frimla->attackState, FrimlaBoss::kShooting);
  EXPECT_EQ(frimla->fightCounter, 0u);
  EXPECT_EQ(frimla->interval, 45);
  EXPECT_EQ(frimla->facingRight + frimla->brokeLeft + frimla->brokeRight + frimla->justBroke, 0);
  EXPECT_EQ(frimla->left, left);
  EXPECT_EQ(frimla->bottom, 7.0f);
  EXPECT_EQ(frimla->phase, FrimlaBoss::kFight);
}

}  // namespace
