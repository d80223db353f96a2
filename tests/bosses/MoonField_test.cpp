// The flying stage's play field, frame by frame on the headless engine:
// Kelvra's dive in, runs, jumps and dives on the moon's rim, the switch
// pillars, the track's wrap, the overlap of boxes on the round track, and
// Ovi's wind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bosses/MoonField.h"
#include "stage/Player.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// Each test gets a fresh field bound to a scripted pad, and Kelvra is unfrozen so she answers the
// pad. The engine is declared first, so it is built before the field and destroyed after it.
class MoonRim : public ::testing::Test {
 public:
  MoonRim() : pad(new ScriptedPad) {
    field.Init(Handle<Controller>(pad));
    field.player.Unfreeze();
  }

  // One update of Kelvra with the buttons held, then of the pillars.
  void Step(PadFrame held = 0) {
    // Step keeps a fixed order: the pad takes its buttons, then Kelvra updates, then the pillars.
    // A dive that lands in a step can therefore change the pillars in that same step.
    pad->Hold(held);
    pad->Update();
    field.player.Update();
    field.UpdateBolts();
  }
  void Steps(int count, PadFrame held = 0) {
    for (int i = 0; i < count; ++i) Step(held);
  }
  // Standing still at x, on the floor or a pillar's top.
  void StandAt(float x, float bottom = kMoonFloor) {
    // One empty step first, so no button from an earlier step stays held. The position and ground
    // state set after it then override whatever that step did.
    Step();  // the pad's last frame: nothing held
    FlyingPlayer& p = field.player;
    p.SetPosition(x, bottom);
    p.airState = FlyingPlayer::kOnGround;
    p.motion = FlyingPlayer::kStand;
  }
  // Each pair has two pillars: bolts[0] is the first and bolts[1] its twin.
  MoonBolt& First(int pair = 0) { return field.pairs[pair].bolts[0]; }
  MoonBolt& Twin(int pair = 0) { return field.pairs[pair].bolts[1]; }

  EngineStage engine;
  MoonField field;
  Handle<ScriptedPad> pad;
};

// Kelvra falls from bottom 8 to bottom 4 in eight dive steps, half a tile a step. The ninth step
// puts her in the air in a jump, and the tenth stands her on the floor.
TEST_F(MoonRim, KelvraDivesInFromBottomEightAndStandsOnTheTenthUpdate) {
  FlyingPlayer& p = field.player;
  EXPECT_EQ(p.box.bottom, 8.0f);
  EXPECT_EQ(p.airState, FlyingPlayer::kDiving);
  Steps(8);
  EXPECT_EQ(p.box.bottom, 4.0f);
  EXPECT_EQ(p.airState, FlyingPlayer::kDiving);  // the dive reaches the floor in the 9th
  Step();
  EXPECT_EQ(p.airState, FlyingPlayer::kInAir);
  EXPECT_EQ(p.motion, FlyingPlayer::kJump);
  Step();
  EXPECT_EQ(p.airState, FlyingPlayer::kOnGround);
  EXPECT_EQ(p.box.bottom, 4.0f);
  EXPECT_EQ(p.box.top, 4.0f + kStandingHeight);
}

TEST_F(MoonRim, ThePillars) {
  struct Case {
    const char* what;
    std::function<void(MoonRim&)> setUp;
    PadFrame held;
    int frames;
    std::function<void(MoonRim&)> expect;
  };
  const PadFrame right = Buttons({kButtonRight});
  // diveFrom makes a set-up that stands Kelvra at x on the given height and then puts her in a
  // dive.
  const auto diveFrom = [](float x, float bottom) {
    return [x, bottom](MoonRim& t) {
      t.StandAt(x, bottom);
      t.field.player.airState = FlyingPlayer::kDiving;
    };
  };
  // Trace: after 2 steps the first pillar sinks and the twin is at step 1. After 3 more the twin
  // is still raising. One more step settles the first at step 0 and the twin at kTopStep.
  const Case cases[] = {
      {"a dive onto a raised pillar whose twin is down swaps the pair in 5 frames", diveFrom(2.0f, 6.0f), 0, 2,
       [](MoonRim& t) {
         EXPECT_EQ(t.First().state, MoonBolt::kSinking);  // pressed in the 2nd frame
         EXPECT_EQ(t.Twin().heightStep, 1);
         t.Steps(3);
         EXPECT_EQ(t.Twin().state, MoonBolt::kRaising);
         t.Step();
         EXPECT_EQ(t.First().state, MoonBolt::kLowered);
         EXPECT_EQ(t.First().heightStep, 0);
         EXPECT_EQ(t.Twin().state, MoonBolt::kRaised);
         EXPECT_EQ(t.Twin().heightStep, MoonBolt::kTopStep);
       }},
      {"a dive presses nothing while the twin still rises",
       [diveFrom](MoonRim& t) {
         diveFrom(2.0f, 5.5f)(t);
         t.Twin().state = MoonBolt::kRaising;
         t.Twin().heightStep = 2;
       },
       0, 1,
       [](MoonRim& t) {
         EXPECT_EQ(t.First().state, MoonBolt::kRaised);
         EXPECT_EQ(t.Twin().heightStep, 3);
       }},
      {"a raised pillar stops a runner with speed 0", [](MoonRim& t) { t.StandAt(0.25f); }, right, 30,
       [](MoonRim& t) {
         EXPECT_EQ(t.field.player.box.right, 2.0f);
         EXPECT_EQ(t.field.player.vx, 0.0f);
         EXPECT_EQ(t.field.player.box.bottom, kMoonFloor);
       }},
      {"a jump from its foot lands on its top",
       [](MoonRim& t) {
         t.StandAt(1.25f);
         t.Step(Buttons({kButtonJump, kButtonRight}));
         t.Steps(8, Buttons({kButtonRight}));
       },
       0, 30,
       [](MoonRim& t) {
         EXPECT_EQ(t.field.player.airState, FlyingPlayer::kOnGround);
         EXPECT_EQ(t.field.player.box.bottom, 5.0f);
         EXPECT_TRUE(t.First().Spans(t.field.player.box.left, t.field.player.box.right));
       }},
      {"standing on a sinking pillar, Kelvra falls once its step reaches 0",
       [](MoonRim& t) {
         t.StandAt(2.0f, 5.0f);
         t.First().state = MoonBolt::kSinking;
       },
       0, 5,
       [](MoonRim& t) {
         EXPECT_EQ(t.First().heightStep, 0);
         EXPECT_EQ(t.field.player.airState, FlyingPlayer::kOnGround);
         EXPECT_EQ(t.field.player.box.bottom, 5.0f);
         t.Step();
         EXPECT_EQ(t.field.player.airState, FlyingPlayer::kInAir);
         t.Steps(20);
         EXPECT_EQ(t.field.player.airState, FlyingPlayer::kOnGround);
         EXPECT_EQ(t.field.player.box.bottom, kMoonFloor);
       }},
  };
  // The field is re-initialised on the same pad for each case. rim gives the case lambdas the
  // fixture by reference.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoonRim& rim = *this;
    field.Init(Handle<Controller>(pad));
    field.player.Unfreeze();
    c.setUp(rim);
    Steps(c.frames, c.held);
    c.expect(rim);
  }
}

// She starts at 22.5 and runs 60 steps. Her left edge must stay within 0 to kTrackLength, and her
// width must hold. A step where left falls below the previous value counts as one wrap, and
// exactly one is allowed.
TEST_F(MoonRim, RunningPastTheEndOfTheTrackGoesOnFromItsStart) {
  StandAt(22.5f);
  float last = field.player.box.left;
  int wraps = 0;
  for (int i = 0; i < 60; ++i) {
    Step(Buttons({kButtonRight}));
    const FlyingPlayer& p = field.player;
    ASSERT_GE(p.box.left, 0.0f);
    ASSERT_LE(p.box.left, kTrackLength);
    EXPECT_EQ(p.box.right, p.box.left + p.width);
    wraps += p.box.left < last;
    last = p.box.left;
  }
  EXPECT_EQ(wraps, 1);
  EXPECT_GT(last, 1.0f);
  EXPECT_LT(last, 22.0f);
}

// Rows are a standing jump (hold 10) and one at kRunSpeed (hold 15). vy stays 0.28125 while the
// hold counts down, and it is still unchanged in the step where the button is released. Only the
// next step subtracts gravity: 0.28125 - 5/256 = 0.26171875.
TEST_F(MoonRim, TheJumpButtonHeldKeepsTheTakeOffSpeedAndLetGoEndsTheRise) {
  for (const auto& [speed, hold] : std::vector<std::pair<float, int>>{{0.0f, 10}, {kRunSpeed, 15}}) {
    SCOPED_TRACE(speed);
    StandAt(12.0f);
    field.player.vx = speed;
    // Running on at the top speed, or standing still.
    Step(speed > 0.0f ? Buttons({kButtonJump, kButtonRight}) : Buttons({kButtonJump}));
    EXPECT_EQ(field.player.jumpHold, hold);
    EXPECT_EQ(field.player.vy, 0.28125f);
    EXPECT_EQ(field.player.vx, speed);  // no step along the track in the take-off
    Steps(3, Buttons({kButtonJump}));
    EXPECT_EQ(field.player.jumpHold, hold - 3);
    EXPECT_EQ(field.player.vy, 0.28125f);
    Step();  // let go: the hold is over, the speed still the take-off's
    EXPECT_EQ(field.player.jumpHold, 0);
    EXPECT_EQ(field.player.vy, 0.28125f);
    Step();
    EXPECT_EQ(field.player.vy, 0.28125f - 5.0f / 256.0f);
    Steps(60);
    EXPECT_EQ(field.player.airState, FlyingPlayer::kOnGround);
  }
}

// Edges that only touch do not overlap. A box past 24 wraps: 23.5 to 25 covers 0 to 1.0, so a box
// starting at 1.0 merely touches. Each case is checked in both argument orders.
TEST(TrackBoxes, OverlapOnTheRoundTrackWithStrictEdges) {
  struct Case {
    const char* what;
    TrackBox a;
    TrackBox b;
    bool overlap;
  };
  // Boxes as {left, top, right, bottom}.
  const Case cases[] = {
      {"in the same place", {5.0f, 6.0f, 6.5f, 4.0f}, {5.5f, 5.75f, 6.25f, 4.0f}, true},
      {"side by side, edges touching", {5.0f, 6.0f, 6.5f, 4.0f}, {6.5f, 5.75f, 7.25f, 4.0f}, false},
      {"one above the other, edges touching", {5.0f, 6.0f, 6.5f, 5.75f}, {5.5f, 5.75f, 6.25f, 4.0f}, false},
      {"apart", {5.0f, 6.0f, 6.5f, 4.0f}, {10.0f, 5.75f, 10.75f, 4.0f}, false},
      {"the first reaching past 24 over the second", {23.5f, 6.0f, 25.0f, 4.0f}, {0.5f, 5.75f, 1.25f, 4.0f}, true},
      {"the first reaching past 24 to the second's edge",
       {23.5f, 6.0f, 25.0f, 4.0f},
       {1.0f, 5.75f, 1.75f, 4.0f},
       false},
      {"the second reaching past 24 over the first", {0.0f, 6.0f, 1.5f, 4.0f}, {23.5f, 5.75f, 24.25f, 4.0f}, true},
      {"the second reaching past 24 to the first's edge",
       {0.25f, 6.0f, 1.75f, 4.0f},
       {23.5f, 5.75f, 24.25f, 4.0f},
       false},
      {"across the wrap but apart in height", {23.5f, 6.0f, 25.0f, 5.75f}, {0.5f, 5.75f, 1.25f, 4.0f}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrackBoxesOverlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(TrackBoxesOverlap(c.b, c.a), c.overlap) << c.what << ", the other way";
  }
}

// Wind reuses the MoonRim fixture, so Kelvra and the field come from its set-up.
class Wind : public MoonRim {};

// A gust at 9.5 meets Kelvra at 10 on the floor. Row 5 clears a crouch but hits a standing Kelvra,
// and row 4 hits her either way. A diving Kelvra is never hit, and the gust is marked dead.
TEST_F(Wind, TheRowDecidesWhomItHitsAndADiveBlowsItAway) {
  struct Case {
    const char* what;
    int row;
    float height;  // Kelvra's, on the floor
    int airState;
    bool hits;
    bool dead;
  };
  const Case cases[] = {
      {"row 5 passes over a crouching Kelvra", 5, kCrouchingHeight, FlyingPlayer::kOnGround, false, false},
      {"row 5 hits a standing one", 5, kStandingHeight, FlyingPlayer::kOnGround, true, false},
      {"row 4 hits a crouching one", 4, kCrouchingHeight, FlyingPlayer::kOnGround, true, false},
      {"row 4 hits one in the air", 4, kStandingHeight, FlyingPlayer::kInAir, true, false},
      {"a diving Kelvra blows row 4 away", 4, kStandingHeight, FlyingPlayer::kDiving, false, true},
      {"and row 5", 5, kStandingHeight, FlyingPlayer::kDiving, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlyingPlayer& p = field.player;
    p.height = c.height;
    p.SetPosition(10.0f, kMoonFloor);
    p.airState = c.airState;
    WindBullet gust;
    gust.Init(9.5f, c.row, 0.0f, 0.5f, true);
    EXPECT_EQ(gust.HitsPlayer(p), c.hits);
    EXPECT_EQ(gust.dead, c.dead ? 1 : 0);
  }
}

// Speed grows 1/128 a frame to 0.5 at frame 64. Distance is frames 1 to 63: 2016/128 = 15.75, plus
// 117 × 0.5 = 58.5, for 74.25. The box left is that distance less three track lengths. The update
// after kLife kills the gust, and a dead gust hits nobody even where it stood.
TEST_F(Wind, AGustBlowsFor180FramesAnd74Point25TilesAndThenHasGone) {
  WindBullet gust;
  gust.Init(0.0f, 4, 0.0f, 0.5f, true);
  float travelled = 0.0f;
  for (int frame = 1; frame <= WindBullet::kLife; ++frame) {
    gust.Update();
    ASSERT_EQ(gust.dead, 0) << frame;
    travelled += gust.speed;
    EXPECT_EQ(gust.speed, frame < 64 ? static_cast<float>(frame) / 128.0f : 0.5f) << frame;
  }
  EXPECT_EQ(travelled, 74.25f);
  EXPECT_EQ(gust.box.left, 74.25f - 3.0f * kTrackLength);
  gust.Update();
  EXPECT_EQ(gust.dead, 1);
  FlyingPlayer& p = field.player;
  p.SetPosition(gust.box.left, kMoonFloor);
  EXPECT_FALSE(gust.HitsPlayer(p));  // gone, where it last was

  // A backward gust moves left: 1/128 in its first update and 2/128 in its second, so previousX is
  // 1 - 1/128 and left is 1 - 3/128. On row 5 the gust spans heights 5.25 to 5.75.
  WindBullet back;
  back.Init(1.0f, 5, 0.0f, 0.5f, false);
  back.Update();
  back.Update();
  EXPECT_EQ(back.previousX, 1.0f - 1.0f / 128.0f);
  EXPECT_EQ(back.box.left, 1.0f - 3.0f / 128.0f);
  EXPECT_EQ(back.box.bottom, 5.25f);
  EXPECT_EQ(back.box.top, 5.75f);
}

}  // namespace
