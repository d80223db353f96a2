// Vulpa on the bench's copy of her room: her entrance with the player
// frozen and her talk on the real pad, her waits and sprays as her hits
// fall, the strikes she takes and refuses, her contacts, her dash, her
// defeat and her reset after a miss.
#include <gtest/gtest.h>

#include <string>

#include "actors/ArcBullet.h"
#include "actors/SpawnKedama.h"
#include "actors/WhiteKedama.h"
#include "bosses/VulpaBoss.h"
#include "stage/EventRunner.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/BossEnd.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageFixture.h"

namespace {

class VulpaFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(5011, 9);
    vulpa = &bench.Boss<VulpaBoss>();
  }

  // Her entrance and her talk, up to her first fight update.
  void BeginFight() {
    bench.FramesUntil([this] { return bench.Scene().state == StageScene::kAreaScene; }, 300);
    bench.PassTalk();
    bench.Frame();
    ASSERT_EQ(vulpa->phase, VulpaBoss::kFight);
    bench.Hero().invincibility = 1 << 20;
  }

  // Frames until she is in the move state; the frames.
  int Until(int moveState) {
    return bench.FramesUntil([this, moveState] { return vulpa->moveState == moveState; }, 400);
  }

  int Bullets() { return static_cast<int>(bench.State().CurrentArea()->bullets.size()); }

  BossBench bench;
  VulpaBoss* vulpa = nullptr;
};

TEST_F(VulpaFight, SheBurstsUpWhileThePlayerIsFrozenAndTalksOnTheRealPad) {
  bench.Frame();
  EXPECT_EQ(vulpa->phase, VulpaBoss::kEntrance);
  const Handle<Controller> pad = bench.Hero().savedInput;
  ASSERT_TRUE(pad) << "frozen";
  bench.Frames(59);
  EXPECT_EQ(vulpa->moveState, VulpaBoss::kHidden);
  EXPECT_TRUE(vulpa->holes.empty());
  bench.Frame();
  EXPECT_EQ(vulpa->moveState, VulpaBoss::kRising);
  EXPECT_EQ(vulpa->holes.size(), 1u);
  EXPECT_EQ(bench.Plays("Sound\\blockbreak.wav"), 1);
  EXPECT_FLOAT_EQ(vulpa->bottom, 2.0f);
  bench.FramesUntil([this] { return vulpa->phase != VulpaBoss::kEntrance; }, 100);
  EXPECT_EQ(vulpa->phase, VulpaBoss::kTalk);
  EXPECT_EQ(vulpa->moveState, VulpaBoss::kFloating);
  EXPECT_GT(vulpa->bottom, 5.0f);
  // Frozen a second time, the player keeps the pad; the talk takes it.
  EXPECT_EQ(bench.Hero().savedInput.Get(), pad.Get());
  bench.Frame();
  const auto* talk = dynamic_cast<const EventRunner*>(bench.State().CurrentArea()->sceneSlot.Get());
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->script->input.Get(), pad.Get());
  EXPECT_EQ(vulpa->phase, VulpaBoss::kStart);
  EXPECT_TRUE(vulpa->random);
  EXPECT_EQ(bench.State().restartX, 3u);
  EXPECT_EQ(bench.State().restartY, 2u);
  EXPECT_LT(bench.PassTalk(), 2000) << "the talk advances";
  EXPECT_EQ(bench.Hero().input.Get(), pad.Get());
}

// Hidden and coming out 2 x hits + 41 frames each, floating 2 x hits + 11;
// 2 x (8 - hits) arc bullets as she comes out, and a white kedama that hops
// out of her hole.
TEST_F(VulpaFight, HerWaitsShortenAndHerSpraysGrowAsHerHitsFall) {
  BeginFight();
  const struct {
    int hits;
    int hidden;
    int appearing;
    int floating;
    int bullets;
  } cases[] = {{8, 57, 57, 27, 0}, {1, 43, 43, 13, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE("hits left " + std::to_string(c.hits));
    Until(VulpaBoss::kHidden);
    vulpa->hitsLeft = c.hits;
    vulpa->counter = 0;
    bench.State().CurrentArea()->bullets.clear();
    EXPECT_EQ(Until(VulpaBoss::kAppearing), c.hidden);
    EXPECT_EQ(Until(VulpaBoss::kRising), c.appearing);
    EXPECT_EQ(Bullets(), c.bullets);
    WhiteKedama* kedama = FindActor<WhiteKedama>(bench.Scene());
    ASSERT_NE(kedama, nullptr);
    EXPECT_EQ(kedama->spawned, 1);
    EXPECT_EQ(kedama->x, static_cast<int>(vulpa->CentreX()));
    Until(VulpaBoss::kFloating);
    EXPECT_EQ(Until(VulpaBoss::kDashing), c.floating);
    kedama->state = kActorFinished;
  }
}

TEST_F(VulpaFight, AStrikeIsRefusedWhileSheIsHiddenOrComingOut) {
  BeginFight();
  for (int moveState = VulpaBoss::kHidden; moveState <= VulpaBoss::kDashing; ++moveState) {
    SCOPED_TRACE("move state " + std::to_string(moveState));
    vulpa->moveState = moveState;
    vulpa->hitsLeft = 5;
    vulpa->hitFlag = 0;
    vulpa->speedY = 0.25f;
    const bool taken = moveState >= VulpaBoss::kRising;
    EXPECT_EQ(vulpa->Defeat(1), taken);
    EXPECT_EQ(vulpa->hitsLeft, taken ? 4 : 5);
    EXPECT_EQ(vulpa->hitFlag, taken ? 1 : 0);
    EXPECT_FLOAT_EQ(vulpa->speedY, taken ? -0.25f : 0.25f);
  }
  // A lobbed orb is swallowed; a straight shot passes.
  EXPECT_TRUE(vulpa->StruckByBox(vulpa->left, vulpa->bottom, 0.5f, 0.5f, 1, 1));
  EXPECT_FALSE(vulpa->StruckByBox(vulpa->left, vulpa->bottom, 0.5f, 0.5f, 1, 0));
  EXPECT_EQ(vulpa->hitsLeft, 4);
}

TEST_F(VulpaFight, HerTouchKillsOutOfHidingUntilHerFirstHit) {
  BeginFight();
  const struct {
    int moveState;
    std::uint8_t hitFlag;
    bool drop;
    int motion;
    bool kills;
    bool bounces;
  } cases[] = {
      {VulpaBoss::kFloating, 0, false, kStateWalking, true, false},
      {VulpaBoss::kDashing, 0, true, kStateInAir, true, false},
      {VulpaBoss::kDashing, 0, true, kStateHipDrop, false, true},
      {VulpaBoss::kRising, 1, false, kStateWalking, false, false},
      {VulpaBoss::kHidden, 0, false, kStateWalking, false, false},
      {VulpaBoss::kAppearing, 0, false, kStateWalking, false, false},
  };
  Player& hero = bench.Hero();
  for (const auto& c : cases) {
    SCOPED_TRACE("move state " + std::to_string(c.moveState) + ", hit " + std::to_string(c.hitFlag) +
                 (c.drop ? ", from above" : ", from the side"));
    vulpa->moveState = c.moveState;
    vulpa->hitFlag = c.hitFlag;
    vulpa->speedX = vulpa->speedY = 0.0f;
    hero.invincibility = 0;
    bench.State().deathFlag = 0;
    if (c.drop)
      bench.HeroStomping(vulpa->left, vulpa->top, false);
    else
      bench.HeroAtSide(vulpa->left, vulpa->bottom);
    hero.state = c.motion;
    EXPECT_FALSE(vulpa->TouchPlayer(hero));
    EXPECT_EQ(bench.State().deathFlag, c.kills ? 1 : 0);
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == vulpa->top, c.bounces);
  }
}

// At the player's top from her bottom, half a tile a frame; with nothing
// between the two, straight down.
TEST_F(VulpaFight, SheDashesAtThePlayerAndStraightDownFromRightOverIt) {
  BeginFight();
  const struct {
    float dx;
    float dy;
    float speedX;
    float speedY;
  } cases[] = {{3.0f, -4.0f, 0.3f, -0.4f}, {0.0f, 0.0f, 0.0f, -0.5f}};
  for (const auto& c : cases) {
    Until(VulpaBoss::kFloating);
    Player& hero = bench.Hero();
    hero.SetPosition(vulpa->CentreX() + c.dx - hero.width * 0.5f, vulpa->bottom + c.dy - hero.height);
    vulpa->counter = 100;
    bench.Frame();
    ASSERT_EQ(vulpa->moveState, VulpaBoss::kDashing);
    EXPECT_FLOAT_EQ(vulpa->speedX, c.speedX);
    EXPECT_FLOAT_EQ(vulpa->speedY, c.speedY);
    EXPECT_EQ(Until(VulpaBoss::kHidden) < 60, true) << "out of the room";
  }
}

// A carried and a thrown kedama striking in one frame take her from one hit
// to below none: the fight still ends. Beaten, every other actor goes, the
// bullets with them; she falls at 59 and hands over from 179.
TEST_F(VulpaFight, TwoStrikesInOneFrameEndTheFight) {
  BeginFight();
  Until(VulpaBoss::kRising);
  vulpa->hitsLeft = 1;
  WhiteKedama* strikers[2] = {&SpawnKedama(new WhiteKedama, 0, 0), &SpawnKedama(new WhiteKedama, 0, 0)};
  for (WhiteKedama* striker : strikers) {
    striker->state = kActorActive;
    striker->PlaceAt(vulpa->left, vulpa->bottom);
  }
  strikers[0]->mode = kCarriableThrown;
  strikers[1]->mode = kCarriableStunned;
  strikers[1]->carried = 1;
  strikers[0]->InteractWithActors();
  strikers[1]->InteractWithActors();
  EXPECT_EQ(vulpa->hitsLeft, -1);
  bench.State().CurrentArea()->bullets.push_back(Handle<Bullet>(new InertBullet));
  bench.Frame();
  EXPECT_EQ(vulpa->phase, VulpaBoss::kDefeat);
  EXPECT_TRUE(bench.State().CurrentArea()->bullets.empty());
  int others = 0;
  bench.State().CurrentArea()->actors.ForEach([this, &others](Actor& actor) { others += &actor != vulpa; });
  EXPECT_EQ(others, 0) << "every other actor finished and gone";
  // Her counter is raised after she reads it: 59 and 179 are read a frame on.
  ExpectFallThenHandOver(
      bench, [this] { return vulpa->counter - 1; }, 59, 179);
}

TEST_F(VulpaFight, AMissHidesHerAtHerCellAndABeatenVulpaFightsOnWithOneHit) {
  BeginFight();
  for (const int hits : {5, 0, -1}) {
    SCOPED_TRACE("hits left " + std::to_string(hits));
    Until(VulpaBoss::kFloating);
    vulpa->hitsLeft = hits;
    vulpa->phase = hits > 0 ? VulpaBoss::kFight : VulpaBoss::kDefeat;
    ASSERT_TRUE(bench.Miss());
    EXPECT_EQ(vulpa->phase, VulpaBoss::kFight);
    EXPECT_EQ(vulpa->hitsLeft, hits > 0 ? hits : 1);
    EXPECT_EQ(vulpa->moveState, VulpaBoss::kHidden);
    EXPECT_FLOAT_EQ(vulpa->CentreX(), 10.0f);
    EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot) << "no talk again";
    bench.Hero().invincibility = 1 << 20;
  }
}

}  // namespace
