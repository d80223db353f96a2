// Pyrell's fight on the bench: the slab's rocking and its riders, the
// conversation scene, his states and phoenix, what knocks him down and how
// far he slides, his fall into the lava and the hand-over, his reset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/StraightBullet.h"
#include "bosses/PyrellArena.h"
#include "bosses/PyrellBoss.h"
#include "bosses/PyrellScene.h"
#include "engine/MusicManager.h"
#include "tests/bosses/BenchHelpers.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"

namespace {

constexpr int kArena = 5030;

class PyrellFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(kArena);
    arena = &bench.Boss<PyrellArena>();
    pyrell = &bench.Boss<PyrellBoss>();
  }

  // His first update starts the talk; then the update after it.
  void BeginFight() {
    bench.Frame();
    bench.PassTalk();
    bench.Frame();
    ASSERT_EQ(pyrell->phase, PyrellBoss::kFight);
  }

  // The slab held still at a tilt: no rocking, the phase chosen.
  void HoldSlab(int phase) {
    arena->rockSpeed = 0;
    arena->rockPhase = phase;
  }

  // The player out of the way, hanging in free flight over the screen's
  // left edge, where no rider slides off into the lava.
  void Aloft() {
    Player& hero = bench.Hero();
    hero.ride.Release();
    hero.mode = kModeAirborne;
    hero.form = kFormFreeFlight;
    hero.SetPosition(0.0f, 13.0f);
    hero.invincibility = 1 << 20;
  }

  void Place(float left, float bottom, float dx, float dy) { PlaceAirborne(bench, left, bottom, dx, dy); }

  BossBench bench;
  PyrellArena* arena = nullptr;
  PyrellBoss* pyrell = nullptr;
};

// 256 x sin(16 c), whole toward zero: 22.5 degrees each way, 256 frames to
// a rock.
TEST_F(PyrellFight, TheSlabRocksTwentyTwoAndAHalfDegreesEachWayOver256Frames) {
  std::vector<int> angles;
  for (int c = 1; c <= 256; ++c) {
    arena->Update();
    angles.push_back(arena->angle);
    EXPECT_EQ(arena->previousAngle, c == 1 ? 0 : angles[static_cast<size_t>(c - 2)]);
  }
  EXPECT_EQ(angles[63], 256);
  EXPECT_EQ(angles[127], 0);
  EXPECT_EQ(angles[191], -256);
  EXPECT_EQ(angles[255], 0);
  EXPECT_EQ(angles[0], 6) << "256 x sin(16 units), toward zero";
  for (int c = 1; c < 64; ++c) {
    EXPECT_LE(angles[static_cast<size_t>(c - 1)], angles[static_cast<size_t>(c)]) << c;
    EXPECT_EQ(angles[static_cast<size_t>(c - 1)], -angles[static_cast<size_t>(c + 127)]) << c;
  }
  arena->Reset();
  EXPECT_EQ(arena->counter, 0);
  EXPECT_EQ(arena->angle, 0);
  EXPECT_EQ(arena->previousAngle, 0);
}

// A rider's place from its distance along the slab and the distance from
// its place agree, either side of the pivot and at any tilt.
TEST_F(PyrellFight, ARidersPlaceAndDistanceAgreeBothWays) {
  for (const int angle : {0, 100, -256, 256}) {
    for (const float distance : {-7.5f, -0.25f, 3.0f, 8.0f}) {
      arena->angle = angle;
      float x = 0.0f;
      float y = 0.0f;
      float d = distance;
      arena->CarryRider(x, y, d, true);
      EXPECT_NEAR(y, arena->HeightAt(x + 0.5f), 1e-4f) << "on the slab's line";
      float back = 0.0f;
      arena->CarryRider(x, y, back, false);
      EXPECT_NEAR(back, distance, 1e-4f) << "angle " << angle << ", distance " << distance;
    }
  }
}

// The player lands on the slab coming down, rides it sliding toward the
// lower end a quarter as fast as a knocked-down Pyrell, and drops off past
// its ends.
TEST_F(PyrellFight, ARiderLandsSlidesTowardTheLowerEndAndDropsOffPastTheEnds) {
  BeginFight();
  HoldSlab(1024);
  bench.Frame();
  ASSERT_EQ(arena->angle, 256);
  Player& hero = bench.Hero();
  hero.invincibility = 1 << 20;
  const float h = arena->HeightAt(7.75f);
  Place(7.0f, h - 0.125f, 0.0f, -0.25f);
  arena->TouchPlayer(hero);
  ASSERT_TRUE(hero.ride.Equals(arena->self));
  EXPECT_EQ(hero.mode, kModeRiding);
  EXPECT_FLOAT_EQ(hero.bottom, h);
  const float distance = hero.rideOffsetX;
  arena->TouchPlayer(hero);
  EXPECT_FLOAT_EQ(hero.rideOffsetX, distance - 256.0f / 4096.0f);
  hero.rideOffsetX = -8.0f - hero.width + 0.5f - 0.0625f;
  arena->TouchPlayer(hero);
  EXPECT_FALSE(hero.ride.IsAlive());
  EXPECT_EQ(hero.mode, kModeAirborne);
  EXPECT_EQ(hero.state, kStateInAir);
  // Beside the slab's end nothing catches the player.
  Place(arena->length * 0.5f + 10.5f, arena->HeightAt(19.0f) - 0.125f, 0.0f, -0.25f);
  arena->TouchPlayer(hero);
  EXPECT_FALSE(hero.ride.IsAlive());
}

// His first update starts the scene; it freezes the player, lets it settle
// for 20 updates (the stage's actors standing still), runs the script from
// then until it is over, and gives the controls back.
TEST_F(PyrellFight, HisTalkFreezesTheStageSettlesThePlayerTwentyFramesThenRunsTheScript) {
  bench.Frame();
  EXPECT_EQ(pyrell->phase, PyrellBoss::kAfterTalk);
  auto* scene = dynamic_cast<PyrellScene*>(bench.State().CurrentArea()->sceneSlot.Get());
  ASSERT_NE(scene, nullptr);
  const ByteBuffer script = scene->script->file->GetData();
  EXPECT_EQ(std::vector<std::uint8_t>(script.Data(), script.Data() + script.Size()),
            bench.runner.folder.Read("Data/Event/PyrelliEvent.dat"));
  Player& hero = bench.Hero();
  EXPECT_FALSE(hero.savedInput);
  ASSERT_EQ(bench.Scene().state, StageScene::kAreaScene);
  const int counter = arena->counter;
  for (int frame = 1; frame <= 20; ++frame) {
    bench.Frame();
    EXPECT_TRUE(hero.savedInput) << "frozen";
    EXPECT_EQ(scene->stage, frame < 20 ? PyrellScene::kSettling : PyrellScene::kTalking) << frame;
    EXPECT_EQ(scene->script->started, frame < 20 ? 0 : 1) << frame;
  }
  EXPECT_EQ(arena->counter, counter) << "the actors stood still";
  EXPECT_EQ(hero.mode, kModeRiding) << "settled on the slab";
  bench.PassTalk();
  EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot);
  EXPECT_FALSE(hero.savedInput);
  EXPECT_EQ(pyrell->phase, PyrellBoss::kAfterTalk);
  bench.Frame();
  EXPECT_EQ(pyrell->phase, PyrellBoss::kFight);
}

// Standing 60 frames, charging 60 ("charge1"), attacking 60 with a phoenix
// at the tenth, and standing again.
TEST_F(PyrellFight, HeStandsChargesAndSendsAPhoenixAtThePlayer) {
  BeginFight();
  Aloft();
  bench.FramesUntil([this] { return pyrell->fightState == PyrellBoss::kCharge; }, 100);
  const int charges = bench.Plays("Sound\\charge1.wav");
  EXPECT_EQ(pyrell->counter, 0u);
  EXPECT_EQ(bench.FramesUntil([this] { return pyrell->fightState == PyrellBoss::kAttack; }, 100), 61);
  bench.Frames(9);
  EXPECT_TRUE(BulletsOf<StraightBullet>(*bench.State().CurrentArea()).empty());
  bench.Frame();
  EXPECT_EQ(pyrell->counter, 10u);
  const std::vector<StraightBullet*> birds = BulletsOf<StraightBullet>(*bench.State().CurrentArea());
  ASSERT_EQ(birds.size(), 1u);
  EXPECT_EQ(birds[0]->width, 2.0f);
  EXPECT_EQ(birds[0]->height, 1.0f);
  EXPECT_NEAR(std::hypot(birds[0]->vx, birds[0]->vy), 0.25f, 1e-4f);
  EXPECT_EQ(bench.Plays("Sound\\shubahh.wav"), 1);
  EXPECT_EQ(bench.FramesUntil([this] { return pyrell->fightState == PyrellBoss::kStand; }, 100), 51);
  EXPECT_EQ(bench.Plays("Sound\\charge1.wav"), charges);
}

// A stomp knocks him down unless he charges, when only a hip drop does;
// down, nothing touches him; every other contact hurts.
TEST_F(PyrellFight, StompsKnockHimDownAndOtherContactsHurt) {
  enum Contact { kFromAbove, kFromTheSide };
  const struct {
    int fightState;
    Contact contact;
    bool diving;
    bool knocks;
    bool hurts;
  } cases[] = {
      {PyrellBoss::kStand, kFromAbove, false, true, false},   {PyrellBoss::kAttack, kFromAbove, false, true, false},
      {PyrellBoss::kCharge, kFromAbove, false, false, true},  {PyrellBoss::kCharge, kFromAbove, true, true, false},
      {PyrellBoss::kStand, kFromTheSide, false, false, true}, {PyrellBoss::kDown, kFromAbove, true, false, false},
      {PyrellBoss::kDown, kFromTheSide, false, false, false},
  };
  BeginFight();
  for (const auto& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.fightState) + (c.contact == kFromAbove ? ", from above" : ", side") +
                 (c.diving ? ", diving" : ""));
    Player& hero = bench.Hero();
    hero.invincibility = 0;
    bench.State().deathFlag = 0;
    pyrell->fightState = c.fightState;
    pyrell->counter = 30;
    if (c.contact == kFromAbove) {
      Place(pyrell->left, pyrell->top - 0.125f, 0.0f, -0.25f);
    } else {
      Place(pyrell->left - hero.width + 0.125f, pyrell->bottom + 0.25f, 0.125f, 0.0f);
    }
    hero.state = c.diving ? kStateHipDrop : kStateInAir;
    const int breaks = bench.Plays("Sound\\blockbreak.wav");
    EXPECT_FALSE(pyrell->TouchPlayer(hero));
    EXPECT_EQ(pyrell->fightState, c.knocks ? PyrellBoss::kDown : c.fightState);
    EXPECT_EQ(pyrell->counter, c.knocks ? 0u : 30u);
    EXPECT_EQ(bench.Plays("Sound\\blockbreak.wav") - breaks, c.knocks ? 1 : 0);
    EXPECT_EQ(bench.State().deathFlag, c.hurts ? 1 : 0);
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == pyrell->top, c.knocks) << "the stomp bounce";
  }
}

// Any shot that meets him is used up; a lob knocks him down in the fight
// unless he is down already, a plain shot does nothing; in his fall a lob
// changes nothing.
TEST_F(PyrellFight, ALobKnocksHimDownAndAPlainShotIsAbsorbed) {
  const struct {
    int phase;
    int fightState;
    std::uint8_t lob;
    bool knocks;
  } cases[] = {
      {PyrellBoss::kFight, PyrellBoss::kStand, 1, true},  {PyrellBoss::kFight, PyrellBoss::kCharge, 1, true},
      {PyrellBoss::kFight, PyrellBoss::kAttack, 1, true}, {PyrellBoss::kFight, PyrellBoss::kDown, 1, false},
      {PyrellBoss::kFight, PyrellBoss::kStand, 0, false}, {PyrellBoss::kFight, PyrellBoss::kCharge, 0, false},
      {PyrellBoss::kFall, PyrellBoss::kStand, 1, false},
  };
  BeginFight();
  for (const auto& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + ", state " + std::to_string(c.fightState) + ", lob " +
                 std::to_string(c.lob));
    pyrell->phase = c.phase;
    pyrell->fightState = c.fightState;
    pyrell->counter = 30;
    EXPECT_TRUE(pyrell->StruckByBox(pyrell->left, pyrell->bottom, 0.5f, 0.5f, 1, c.lob));
    EXPECT_EQ(pyrell->fightState, c.knocks ? PyrellBoss::kDown : c.fightState);
    EXPECT_EQ(pyrell->counter, c.knocks ? 0u : 30u);
    EXPECT_FALSE(pyrell->StruckByBox(pyrell->right + 1.0f, pyrell->bottom, 0.5f, 0.5f, 1, 1)) << "a miss flies on";
  }
}

// Down, he slides 1/1024 of the tilt a frame toward the lower end while
// his counter is below 12 (11 frames), then lies still until 120.
TEST_F(PyrellFight, KnockedDownHeSlidesTowardTheLowerEndForElevenFrames) {
  BeginFight();
  Aloft();
  const struct {
    int rockPhase;
    float slide;
  } cases[] = {{0, 0.0f}, {1024, -2.75f}, {3072, 2.75f}};
  for (const auto& c : cases) {
    SCOPED_TRACE("rock phase " + std::to_string(c.rockPhase));
    HoldSlab(c.rockPhase);
    pyrell->distance = 3.0f;
    pyrell->fightState = PyrellBoss::kStand;
    bench.Frame();
    ASSERT_TRUE(pyrell->StruckByBox(pyrell->left, pyrell->bottom, 0.5f, 0.5f, 1, 1));
    bench.Frames(20);
    EXPECT_FLOAT_EQ(pyrell->distance, 3.0f + c.slide);
    const int charges = bench.Plays("Sound\\charge1.wav");
    EXPECT_EQ(bench.FramesUntil([this] { return pyrell->fightState != PyrellBoss::kDown; }, 200), 100);
    EXPECT_EQ(pyrell->fightState, PyrellBoss::kCharge);
    EXPECT_EQ(bench.Plays("Sound\\charge1.wav") - charges, 1);
    EXPECT_FLOAT_EQ(pyrell->distance, 3.0f + c.slide);
  }
}

// Past either end he falls: the music stops, the fall speeds up by 1/120 a
// frame, the splash sounds once as he goes below y 0 with a shake, and past
// 60 frames the stage is handed over.
TEST_F(PyrellFight, PastAnEndHeFallsIntoTheLavaAndTheStageIsHandedOver) {
  BeginFight();
  Aloft();
  HoldSlab(0);
  bench.State().CurrentArea()->bullets.push_back(Handle<Bullet>(new InertBullet));
  pyrell->distance = -8.25f;
  bench.Frame();
  EXPECT_EQ(pyrell->phase, PyrellBoss::kFall);
  EXPECT_FALSE(gMusicManager->IsPlaying());
  EXPECT_EQ(bench.State().CurrentArea()->bullets.size(), 1u) << "his bullets stay";
  std::vector<float> bottoms;
  int splashFrame = 0;
  while (pyrell->phase == PyrellBoss::kFall) {
    const int splashes = bench.Plays("Sound\\dobon.wav");
    bench.Frame();
    bottoms.push_back(pyrell->bottom);
    if (bench.Plays("Sound\\dobon.wav") > splashes) {
      EXPECT_EQ(splashFrame, 0) << "one splash";
      splashFrame = static_cast<int>(bottoms.size());
      EXPECT_LT(pyrell->bottom, 0.0f);
      EXPECT_GE(bottoms[bottoms.size() - 2], 0.0f);
    }
    ASSERT_LT(bottoms.size(), 100u);
  }
  EXPECT_NE(splashFrame, 0);
  for (size_t i = 0; i + 1 < bottoms.size(); ++i)
    EXPECT_NEAR(bottoms[i] - bottoms[i + 1], static_cast<float>(i + 3) / 120.0f, 1e-5f) << "an accelerating fall";
  EXPECT_EQ(pyrell->counter, 61u);
  EXPECT_EQ(bench.State().goalFlag, 0);
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver());
}

TEST_F(PyrellFight, AMissPutsHimBackStandingAtThePivotAndTheSlabLevel) {
  BeginFight();
  bench.Frames(50);
  pyrell->fightState = PyrellBoss::kDown;
  pyrell->distance = 6.0f;
  ASSERT_TRUE(bench.Miss());
  EXPECT_EQ(pyrell->distance, 0.0f);
  EXPECT_EQ(pyrell->fightState, PyrellBoss::kStand);
  EXPECT_EQ(pyrell->phase, PyrellBoss::kFight);
  EXPECT_EQ(arena->counter, 1) << "reset and updated once";
  EXPECT_FLOAT_EQ((pyrell->left + pyrell->right) * 0.5f, 10.0f);
  EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot) << "no second talk";
}

}  // namespace
