// Chronel's fight on the bench: her choices of attack, her knives, the time
// stop, the rock pushed and ridden, the fall that beats her, the miss that
// takes half a tile back, her contacts and her chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actors/LaunchBullet.h"
#include "actors/StraightBullet.h"
#include "bosses/BossPhase.h"
#include "bosses/ChronelBoss.h"
#include "bosses/ChronelTimeStopScene.h"
#include "engine/SinTable.h"
#include "stage/SceneStarter.h"
#include "tests/bosses/BossBench.h"
#include "tests/stage/HashChanges.h"

namespace {

// The stage the bench starts for every test here; the tests expect its rock to begin with its left
// edge at kRockColumn and to drop once that edge reaches kGapColumn.
constexpr int kArena = 7030;
// The rock's starting left edge: the push test counts 256ths of a tile from it, and the ride test
// expects it unchanged.
constexpr float kRockColumn = 12.0f;
// The rock's left edge at which it drops: one 256th short, she keeps fighting; at it, the fall
// begins in that frame.
constexpr float kGapColumn = 14.0f;

// Still bullets in view, out of the player's way.
void AddStillBullets(int count) {
  // Twenty bullets to a row, 0.1 tile apart, each row 0.1 tile lower than the one before; for
  // example, bullet 41 sits at x 16 + 0.1 = 16.1 and y 13 − 0.2 = 12.8.
  for (int i = 0; i < count; ++i)
    LaunchBullet<StraightBullet>([i](StraightBullet& bullet) {
      bullet.SetImage("knife.png", 32.0f, 32.0f, 0);
      bullet.SetBox(16.0f + 0.1f * static_cast<float>(i % 20), 13.0f - 0.1f * static_cast<float>(i / 20), 0.25f,
                    1.0f / 128.0f);
    });
}

// A bullet counts as turned once it has any horizontal speed. The cast assumes that every handle
// is a StraightBullet, as AddStillBullets makes them.
int Turned(const std::vector<Handle<Bullet>>& bullets) {
  int turned = 0;
  for (const Handle<Bullet>& bullet : bullets) turned += static_cast<StraightBullet&>(*bullet).vx != 0.0f;
  return turned;
}

class ChronelFight : public ::testing::Test {
 protected:
  // SetUp only starts the arena; the fight itself waits for BeginFight, so the talk test can watch
  // the set-up phase.
  void SetUp() override {
    bench.Start(kArena);
    chronel = &bench.Boss<ChronelBoss>();
  }

  // Her talk in her first update, the fight from her next; the player never
  // harmed unless a test asks.
  void BeginFight() {
    // The first frame starts her talk; passing it and running one more frame puts her in the
    // fight.
    bench.Frame();
    ASSERT_TRUE(bench.TalkRuns("Data/Event/ChronelEvent.dat"));
    bench.PassTalk();
    bench.Frame();
    ASSERT_EQ(chronel->phase, kBossFight);
    // That is 1 << 20 = 1048576 frames of invincibility, far beyond the 3000 frames of the longest
    // loop here, so no stray knife ends a test early.
    bench.Hero().invincibility = 1 << 20;
  }

  // The attack she takes at the end of a hover, with bullets in the list.
  int ChoiceWith(int bullets) {
    // The list is cleared so that the count she weighs is exactly the one asked for.
    bench.State().CurrentArea()->bullets.clear();
    AddStillBullets(bullets);
    chronel->attackState = ChronelBoss::kHover;
    // A hover counter of 30 makes the next frame the hover's end, so that one frame returns her
    // choice and resets her counter.
    chronel->phaseCounter = 30;
    bench.Frame();
    return chronel->attackState;
  }

  BossBench bench;
  ChronelBoss* chronel = nullptr;
};

TEST_F(ChronelFight, TheTalkComesWithTheViewEasedRightAndBackAndNoGeneratorBefore) {
  // She has no generator until the fight begins, so the talk draws no numbers.
  EXPECT_FALSE(chronel->random);
  bench.Frame();
  EXPECT_EQ(chronel->phase, kBossSetUp);
  EXPECT_EQ(bench.State().camera->targetX, 5.0f);
  bench.PassTalk();
  bench.Frame();
  EXPECT_EQ(chronel->phase, kBossFight);
  EXPECT_TRUE(chronel->random);
  EXPECT_EQ(bench.State().camera->targetX, 0.0f);
  EXPECT_EQ(chronel->phaseCounter, 0u);
}

TEST_F(ChronelFight, FewBulletsAlwaysBringKnivesMoreAThirdEachAndVeryManyTimeStopOrSwoop) {
  BeginFight();
  // The three counts fall on either side of the code's two thresholds: 5 is under the "more than
  // 9" line, 10 is over it, and 41 is over the "more than 40" line.
  for (const int bullets : {5, 10, 41}) {
    SCOPED_TRACE(std::to_string(bullets) + " bullets");
    int seen[6] = {};
    for (int round = 0; round < 60; ++round) {
      // The copy of her generator makes the same draws she will make in the next frame, so the
      // expected attack is known without touching her own state.
      MersenneTwister foresight = *chronel->random;
      int expected = ChronelBoss::kKnives;
      if (bullets > 9) {
        const int k = foresight.NextInt(3, 1);
        // With more than 9 bullets, a first draw of 2 means a swoop and 3 means a time stop; 1
        // means knives unless there are more than 40 bullets, when a second draw picks between the
        // other two.
        if (k == 2) expected = ChronelBoss::kSwoop;
        if (k == 3) expected = ChronelBoss::kTimeStop;
        if (k == 1 && bullets > 40)
          expected = foresight.NextInt(1, 0) == 1 ? ChronelBoss::kTimeStop : ChronelBoss::kSwoop;
      }
      ASSERT_EQ(ChoiceWith(bullets), expected) << "round " << round;
      EXPECT_EQ(chronel->phaseCounter, 0u);
      ++seen[expected];
    }
    // Only 5 bullets gives knives in all 60 rounds; any count over 40 never gives knives; with
    // more than 9, both swoop and time stop must have appeared, since their product is nonzero.
    EXPECT_EQ(seen[ChronelBoss::kKnives] == 60, bullets == 5);
    EXPECT_EQ(seen[ChronelBoss::kKnives] > 0, bullets <= 40);
    if (bullets > 9) EXPECT_GT(seen[ChronelBoss::kSwoop] * seen[ChronelBoss::kTimeStop], 0);
  }
}

TEST_F(ChronelFight, AKnifeHoverThrowsTwelveKnivesFrom20To240EachWithinAQuarterTurnOfThePlayer) {
  BeginFight();
  StageList<Bullet>& bullets = bench.State().CurrentArea()->bullets;
  chronel->attackState = ChronelBoss::kKnives;
  chronel->phaseCounter = 0;
  const int thrownBefore = bench.Plays("Sound\\shubahh.wav");
  std::vector<int> thrownAt;
  // The cap of 400 frames ends the loop if she never leaves kKnives. A frame counts as a throw
  // when the list grew, and the knife is then the newest bullet.
  for (int c = 1; chronel->attackState == ChronelBoss::kKnives && c < 400; ++c) {
    const std::size_t before = bullets.size();
    bench.Frame();
    if (bullets.size() == before) continue;
    thrownAt.push_back(c);
    const auto& knife = static_cast<const StraightBullet&>(*bullets.back());
    const Player& hero = bench.Hero();
    const float dx = hero.CentreX() - knife.CentreX();
    const float dy = hero.CentreY() - knife.CentreY();
    // Each knife flies at 3/64 of a tile per frame, whatever its angle.
    EXPECT_NEAR(std::hypot(knife.vx, knife.vy), 3.0f / 64.0f, 1e-5f);
    // Within a quarter turn: the flight and the line to the player never
    // point apart (a little slack for the table's angles).
    EXPECT_GT((knife.vx * dx + knife.vy * dy) / std::hypot(dx, dy), -1e-3f) << "at " << c;
    EXPECT_NEAR(knife.right - knife.left, 0.25f, 1e-6f);
  }
  const std::vector<int> expected = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240};
  EXPECT_EQ(thrownAt, expected);
  EXPECT_EQ(bench.Plays("Sound\\shubahh.wav") - thrownBefore, 12);
  EXPECT_EQ(chronel->attackState, ChronelBoss::kHover);
  EXPECT_EQ(chronel->phaseCounter, 0u);
}

TEST_F(ChronelFight, TheTimeStopTurnsThirtyKnivesNineteenOneByOneAndElevenTogetherThenEnds) {
  BeginFight();
  const struct {
    int bullets;
    int interval;
  } cases[] = {{30, 3}, {1, 61}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bullets) + " bullets");
    bench.State().CurrentArea()->bullets.clear();
    AddStillBullets(c.bullets);
    // The snapshot fixes which bullets Turned inspects before the scene changes anything.
    const std::vector<Handle<Bullet>> bullets = bench.State().CurrentArea()->bullets.Snapshot();
    ChronelTimeStopScene scene;
    scene.areaMap = bench.State().CurrentArea();
    for (int update = 1; update <= 61; ++update) {
      scene.Update();
      if (update == 1) EXPECT_EQ(scene.interval, c.interval);
      const int oneByOne = c.interval == 0 ? 0 : std::min(update / c.interval, c.bullets);
      EXPECT_EQ(Turned(bullets), update < 60 ? oneByOne : c.bullets) << "update " << update;
      EXPECT_EQ(scene.finished, update == 61 ? 1 : 0) << "update " << update;
    }
  }
}

TEST_F(ChronelFight, TheTimeStopStartsAfterItsChargeAndAKnifeFliesAtTheNewSpeedWhenItEnds) {
  BeginFight();
  AddStillBullets(3);
  chronel->attackState = ChronelBoss::kTimeStop;
  chronel->phaseCounter = 0;
  const int charged = bench.Plays("Sound\\charge1.wav");
  // Two frames in, the charge sound has played exactly once.
  bench.Frames(2);
  EXPECT_EQ(bench.Plays("Sound\\charge1.wav") - charged, 1);
  Handle<EventScene>& slot = bench.State().CurrentArea()->sceneSlot;
  // After 2 + 88 = 90 frames no scene has started yet; the scene starts in frame 91.
  bench.Frames(88);
  EXPECT_FALSE(slot);
  bench.Frame();  // her counter passes 90
  ASSERT_NE(dynamic_cast<ChronelTimeStopScene*>(slot.Get()), nullptr);
  EXPECT_EQ(chronel->attackState, ChronelBoss::kHover);
  // The front bullet is one of the three still ones, so its speed after the stop shows the new
  // speed.
  const Handle<Bullet> knife = bench.State().CurrentArea()->bullets.front();
  const int frames = bench.FramesUntil([&slot] { return !slot; }, 200);
  EXPECT_EQ(frames, 61);  // the scene's 61 updates
  const auto& turned = static_cast<const StraightBullet&>(*knife);
  // After the stop, a turned knife flies at 1/32 of a tile per frame.
  EXPECT_NEAR(std::hypot(turned.vx, turned.vy), 1.0f / 32.0f, 1e-6f);
}

TEST_F(ChronelFight, ThePlayerPushesTheRockAn256thATileAFrameFromEitherSide) {
  BeginFight();
  // Walking right until the rock first moves past its start; failing to reach it within 600 frames
  // fails the test.
  const int frames =
      bench.FramesUntil([this] { return chronel->rockLeft > kRockColumn; }, 600, Buttons({kButtonRight}));
  ASSERT_LT(frames, 600);
  bench.Frames(100, Buttons({kButtonRight}));
  // The frame that first moved it gave 1/256, and each of the 100 frames after it gave one more,
  // so the rock has moved 101/256.
  EXPECT_FLOAT_EQ(chronel->rockLeft, kRockColumn + 101.0f / 256.0f);
  EXPECT_NEAR(bench.Hero().right, chronel->rockLeft, 1.0f / 32.0f);  // against it, but for this frame's step
  EXPECT_FLOAT_EQ(chronel->rockRight, chronel->rockLeft + 2.0f);

  // From the right, back to the left, never past the map's left edge.
  chronel->rockLeft = 0.5f / 256.0f;
  chronel->rockRight = chronel->rockLeft + 2.0f;
  // The player stands an eighth of a tile into the rock's right side and walks left at an eighth
  // of a tile per frame.
  bench.HeroMoved(chronel->rockRight - 0.125f, 2.0f, -0.125f, 0.0f, kStateWalking);
  chronel->TouchPlayer(bench.Hero());
  EXPECT_EQ(chronel->rockLeft, 0.0f);
  EXPECT_FLOAT_EQ(bench.Hero().left, 2.0f + 0.5f / 256.0f);  // at the rock's right edge before it moved
  // The player is slowed to the rock's own pace of one 256th per frame.
  EXPECT_FLOAT_EQ(bench.Hero().vx, -1.0f / 256.0f);
}

TEST_F(ChronelFight, TheRockCarriesAPlayerWhoLandsOnItUntilTheyWalkOffItsEdge) {
  BeginFight();
  Player& hero = bench.Hero();
  // A player falling half a tile in from the rock's left edge and a quarter tile below its top
  // lands on it. The ride keeps the player's own horizontal speed, and their offset from the
  // rock's left edge is 0.5.
  bench.HeroMoved(chronel->rockLeft + 0.5f, chronel->rockTop - 0.25f, 0.0f, -0.5f, kStateInAir);
  hero.vx = 0.0625f;
  chronel->TouchPlayer(hero);
  // A strong handle is made from the player's weak ride link only to compare it with her.
  Handle<Actor> ridden;
  ridden.AssignFromWeak(hero.ride);
  ASSERT_EQ(ridden.Get(), chronel);
  EXPECT_EQ(hero.mode, kModeRiding);
  EXPECT_EQ(hero.rideVx, 0.0625f);
  EXPECT_FLOAT_EQ(hero.rideOffsetX, 0.5f);
  float x = 0.0f;
  float y = 0.0f;
  float offset = 1.25f;
  // A rider at offset 1.25 is placed at the rock's left edge plus 1.25, standing on the rock's
  // top.
  chronel->CarryRider(x, y, offset, true);
  EXPECT_EQ(x, chronel->rockLeft + 1.25f);
  EXPECT_EQ(y, chronel->rockTop);

  // Walking right on it, then off its right edge.
  bench.Frames(10, Buttons({kButtonRight}));
  ridden.AssignFromWeak(hero.ride);
  EXPECT_EQ(ridden.Get(), chronel);
  EXPECT_FLOAT_EQ(hero.bottom, chronel->rockTop);
  EXPECT_EQ(chronel->rockLeft, kRockColumn);  // riding pushes nothing
  // The cap of 200 frames bounds the walk; the ride link dies as the player steps off the edge.
  bench.FramesUntil([&hero] { return hero.mode != kModeRiding; }, 200, Buttons({kButtonRight}));
  EXPECT_FALSE(hero.ride.IsAlive());
  EXPECT_GT(hero.left, chronel->rockRight - 0.5f);
  EXPECT_GT(hero.vx, 0.0f);  // its own speed, not the rock's
}

TEST_F(ChronelFight, TheRockOverTheGapFallsSheFollowsAndTheStageIsHandedOver90FramesLater) {
  BeginFight();
  AddStillBullets(4);
  // One 256th short of the gap, a frame of play leaves her fighting.
  chronel->rockLeft = kGapColumn - 1.0f / 256.0f;
  chronel->rockRight = chronel->rockLeft + 2.0f;
  bench.Frame();
  ASSERT_EQ(chronel->phase, kBossFight);
  const int falls = bench.Plays("Sound\\Fall.wav");
  chronel->rockLeft = kGapColumn;
  chronel->rockRight = kGapColumn + 2.0f;
  const std::size_t knivesBefore = bench.State().CurrentArea()->bullets.size();
  chronel->attackState = ChronelBoss::kKnives;
  // With a counter of 19, this frame would throw a knife; the fall in the same frame clears every
  // bullet instead, the four still ones included.
  chronel->phaseCounter = 19;
  bench.Frame();
  EXPECT_EQ(chronel->phase, kBossDefeat);
  EXPECT_EQ(chronel->phaseCounter, 0u);
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav") - falls, 1);
  EXPECT_TRUE(bench.State().CurrentArea()->bullets.empty()) << "of " << knivesBefore;
  const float rockBottom = chronel->rockBottom;
  // From the frame of her defeat, 59 + 1 + 29 frames pass without the goal, and the next one, the
  // 90th, hands the stage over.
  bench.Frames(59);
  EXPECT_LT(chronel->rockBottom, rockBottom);
  EXPECT_FLOAT_EQ(chronel->left, chronel->rockLeft);  // eased over her rock by her 59th frame
  const float bodyBottom = chronel->bottom;
  bench.Frame();
  // In her 60th frame after the fall starts, her body drops a whole tile in one step.
  EXPECT_FLOAT_EQ(chronel->bottom, bodyBottom - 1.0f);
  bench.Frames(29);
  EXPECT_FALSE(bench.State().goalFlag);
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver());
}

TEST_F(ChronelFight, AMissTakesTheRockHalfATileBackAndUndoesAFallInProgress) {
  BeginFight();
  chronel->rockLeft = kRockColumn + 0.25f;
  chronel->rockRight = chronel->rockLeft + 2.0f;
  // The rock is only a quarter tile past its start, which is within the half tile a miss takes
  // back, so it stays where it is.
  ASSERT_TRUE(bench.Miss());
  EXPECT_EQ(chronel->rockLeft, kRockColumn + 0.25f);  // within the half tile: it stays

  chronel->rockLeft = kGapColumn;
  chronel->rockRight = kGapColumn + 2.0f;
  // Twenty frames at the gap are enough for her to be beaten and for the rock to sink below a
  // bottom of 2.
  bench.Frames(20);
  ASSERT_EQ(chronel->phase, kBossDefeat);
  ASSERT_LT(chronel->rockBottom, 2.0f);
  ASSERT_TRUE(bench.Miss());
  EXPECT_EQ(chronel->phase, kBossFight);
  // A miss during the fall puts the rock half a tile short of the gap, resting at a bottom of 2
  // and a top of 4 with no fall speed, and puts her back in a hover above it.
  EXPECT_EQ(chronel->rockLeft, kGapColumn - 0.5f);
  EXPECT_EQ(chronel->rockBottom, 2.0f);
  EXPECT_EQ(chronel->rockTop, 4.0f);
  EXPECT_EQ(chronel->rockFallSpeed, 0.0f);
  EXPECT_EQ(chronel->attackState, ChronelBoss::kHover);
  EXPECT_EQ(chronel->left, chronel->rockLeft);
  EXPECT_EQ(chronel->bottom, ChronelBoss::kHoverBottom);
  // The chain's last point is at the middle of the rock, one tile from its left edge across its
  // two-tile width.
  EXPECT_FLOAT_EQ(chronel->chain.positions.points[9].x, chronel->rockLeft + 1.0f);
}

TEST_F(ChronelFight, ADiveBouncesOffHerAndEveryOtherTouchHarmsButNotInHerFall) {
  BeginFight();
  const struct {
    const char* name;
    bool defeated;
    // A state of −1 is a player walking into her side; any other value is the state of a player
    // coming down on her.
    int state;  // of the player coming down on her; -1: walking into her side
    bool bounces;
    bool harms;
  } cases[] = {
      {"a dive", false, kStateHipDrop, true, false},
      {"a plain landing", false, kStateInAir, false, true},
      {"a side", false, -1, false, true},
      {"a dive in her fall", true, kStateHipDrop, false, false},
      {"a side in her fall", true, -1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The death flag is cleared and the invincibility removed before each case, so each case's
    // harm shows on its own.
    bench.State().deathFlag = 0;
    Player& hero = bench.Hero();
    hero.invincibility = 0;
    chronel->phase = c.defeated ? kBossDefeat : kBossFight;
    if (c.state < 0)
      bench.HeroAtSide(chronel->left, chronel->bottom);
    else
      bench.HeroStomping(chronel->left, chronel->top, c.state == kStateHipDrop);
    chronel->TouchPlayer(hero);
    // A bounce sends the player up at 0.28125 (9/32) of a tile per frame with their bottom set at
    // her top.
    EXPECT_EQ(hero.vy == 0.28125f && hero.bottom == chronel->top, c.bounces);
    EXPECT_EQ(bench.State().deathFlag, c.harms ? 1 : 0);
  }
}

TEST_F(ChronelFight, HerChainHangsFromHerToTheRockAndStaysFiniteThroughTheFight) {
  BeginFight();
  // The loop runs until she leaves the fight or 3000 frames pass. Each assert stops the test at
  // the first frame that breaks.
  for (int frame = 0; frame < 3000 && chronel->phase == kBossFight; ++frame) {
    bench.Frame();
    const Vec2& top = chronel->chain.positions.points[0];
    const Vec2& end = chronel->chain.positions.points[9];
    // The chain's first point hangs 1.5 tiles right of and above her bottom-left corner; its last
    // point sits one tile into the rock from its bottom-left corner.
    ASSERT_FLOAT_EQ(top.x, chronel->left + 1.5f) << frame;
    ASSERT_FLOAT_EQ(top.y, chronel->bottom + 1.5f) << frame;
    ASSERT_FLOAT_EQ(end.x, chronel->rockLeft + 1.0f) << frame;
    ASSERT_FLOAT_EQ(end.y, chronel->rockBottom + 1.0f) << frame;
    for (const Vec2& p : chronel->chain.positions.points) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

TEST_F(ChronelFight, HerFieldsAndTheTimeStopsShowInTheReplayHash) {
  BeginFight();
  AddStillBullets(2);
  // The time stop is started directly, with two bullets for its updates to act on.
  ASSERT_TRUE(StartSceneIfFree([](const Handle<Controller>&) { return new ChronelTimeStopScene; }));
  auto& stop = static_cast<ChronelTimeStopScene&>(*bench.State().CurrentArea()->sceneSlot);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"attack", [&] { chronel->attackState = ChronelBoss::kSwoop; }},
      {"counter", [&] { chronel->phaseCounter += 1; }},
      {"animation", [&] { chronel->animationCounter += 1; }},
      {"frame", [&] { chronel->frameIndex = (chronel->frameIndex + 1) % 4; }},
      {"body", [&] { chronel->bottom += 0.5f; }},
      {"rock", [&] { chronel->rockLeft += 1.0f / 256.0f; }},
      {"rock fall", [&] { chronel->rockFallSpeed -= 1.0f / 128.0f; }},
      {"swoop", [&] { chronel->swoopBottom += 1.0f; }},
      {"dash", [&] { chronel->dashX -= 1.0f; }},
      {"chain point", [&] { chronel->chain.positions.points[4].y -= 0.5f; }},
      {"chain speed", [&] { chronel->chain.velocities.points[5].x += 0.5f; }},
      {"time stop", [&] { stop.Update(); }},
      {"time stop walk", [&] { stop.walk += 1; }},
  };
  ExpectEachChangeShows(bench.runner, changes);
}

}  // namespace
