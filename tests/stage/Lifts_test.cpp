// The lifts: their paths, the falling lift's fall and return, and the rider
// protocol that lands, carries and lets go of the player.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/FallingLift.h"
#include "actors/MovingLift.h"
#include "engine/SinTable.h"
#include "stage/ActorFactory.h"
#include "tests/stage/PlayerRig.h"

namespace {

// A player on an open map without floor, with lifts run as the stage runs
// its actors: updates, then contacts, then the player.
class LiftRig : public PlayerRig {
 public:
  LiftRig() : PlayerRig(std::vector<std::string>(20, std::string(40, '.'))) {}

  template <class T> T& Add(T* lift, int column, int row) {
    AreaMap& map = *stage.state->CurrentArea();
    map.actors.push_back(Handle<Actor>(lift));
    lift->areaMap = &map;
    lift->player = &player;
    lift->SetPosition(column, row);
    lift->self.Assign(map.actors.back());
    return *lift;
  }
  void Play(int frames, PadFrame held = 0) {
    for (int i = 0; i < frames; ++i) {
      AreaMap& map = *stage.state->CurrentArea();
      map.actors.ForEach([](Actor& actor) { actor.Update(); });
      map.actors.ForEach([this](Actor& actor) { actor.TouchPlayer(player); });
      Frame(held);
    }
  }
  // The player in the air, its feet at (x, y), with the box it had before.
  void Airborne(float x, float y, float prevX, float prevY) {
    player.SetPosition(x, y);
    player.prevLeft = prevX;
    player.prevBottom = prevY;
    player.prevRight = prevX + player.width;
    player.prevTop = prevY + player.height;
    player.mode = kModeAirborne;
    player.state = kStateInAir;
  }
  bool Rides(const Actor& lift) {
    Handle<Actor> ridden;
    ridden.AssignFromWeak(player.ride);
    return ridden.Get() == &lift && player.mode == kModeRiding;
  }
};

TEST(MovingLift, CodesRunTheirPathsFromTheirStartAngle) {
  LiftRig rig;
  struct Case {
    int code;
    const char* what;
  };
  for (const Case& c : {Case{144, "vertical"}, Case{145, "horizontal"}, Case{146, "counter-clockwise"},
                        Case{147, "clockwise"}, Case{213, "horizontal from the cell"}}) {
    auto& lift = rig.Add(dynamic_cast<MovingLift*>(CreateActor(static_cast<std::uint8_t>(c.code))), 20, 10);
    float minLeft = lift.left;
    float maxLeft = lift.left;
    float minBottom = lift.bottom;
    float maxBottom = lift.bottom;
    const float startLeft = lift.left;
    const float startBottom = lift.bottom;
    lift.Update();
    const float firstBottom = lift.bottom;
    for (int frame = 2; frame <= 171 * 3; ++frame) {
      lift.Update();
      EXPECT_FLOAT_EQ(lift.right - lift.left, 4.0f);
      minLeft = std::min(minLeft, lift.left);
      maxLeft = std::max(maxLeft, lift.left);
      minBottom = std::min(minBottom, lift.bottom);
      maxBottom = std::max(maxBottom, lift.bottom);
    }
    switch (c.code) {
      case 144:
        EXPECT_FLOAT_EQ(startLeft, 18.5f) << c.what;
        EXPECT_FLOAT_EQ(startBottom, 10.0f) << c.what;
        EXPECT_FLOAT_EQ(minLeft, maxLeft) << c.what;
        EXPECT_NEAR(minBottom, 5.0f, 1e-4f) << c.what;
        EXPECT_NEAR(maxBottom, 15.0f, 1e-4f) << c.what;
        break;
      case 145:
        EXPECT_FLOAT_EQ(startLeft, 23.5f) << c.what;  // 5 tiles right of the cell
        EXPECT_NEAR(minLeft, 13.5f, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(minBottom, maxBottom) << c.what;
        break;
      case 146:
      case 147:
        EXPECT_FLOAT_EQ(startLeft, 23.5f) << c.what;
        EXPECT_FLOAT_EQ(startBottom, 10.0f) << c.what;
        // One turn of 171 frames at speed 3: up first when counter-clockwise.
        EXPECT_EQ(firstBottom > 10.0f, c.code == 146) << c.what;
        EXPECT_NEAR(minLeft, 13.5f, 1e-3f) << c.what;
        EXPECT_NEAR(maxBottom - minBottom, 10.0f, 1e-3f) << c.what;
        break;
      default:
        // Angle 1024: in the middle of its swing, heading left.
        EXPECT_NEAR(startLeft, 18.5f, 1e-4f) << c.what;
        EXPECT_NEAR(minLeft, 13.5f, 1e-3f) << c.what;
        EXPECT_NEAR(maxLeft, 23.5f, 1e-3f) << c.what;
        break;
    }
    lift.Reset();
    EXPECT_FLOAT_EQ(lift.left, startLeft) << c.what;
    EXPECT_FLOAT_EQ(lift.bottom, startBottom) << c.what;
  }
}

TEST(FallingLift, FallsAfterTheLandingAndComesBackOnlyOutOfView) {
  LiftRig rig;
  auto& lift = rig.Add(new FallingLift, 10, 4);
  EXPECT_FLOAT_EQ(lift.left, 8.0f);
  EXPECT_FLOAT_EQ(lift.right, 12.0f);
  EXPECT_FLOAT_EQ(lift.bottom, 4.0f);
  EXPECT_FLOAT_EQ(lift.top, 5.0f);
  rig.Airborne(9.0f, 5.2f, 9.0f, 5.3f);
  int frames = 0;
  while (!rig.Rides(lift) && frames < 20) {
    rig.Play(1);
    ++frames;
  }
  ASSERT_TRUE(rig.Rides(lift));
  EXPECT_EQ(lift.state, FallingLift::kFalling);
  EXPECT_FLOAT_EQ(lift.top, 5.0f);  // landed this frame: the fall starts in the next
  for (int n = 1; n <= 20; ++n) {
    rig.Play(1);
    EXPECT_NEAR(lift.top, 5.0f - static_cast<float>(n * (n + 1)) / 512.0f, 1e-4f) << n;
    EXPECT_TRUE(rig.Rides(lift)) << n;
    EXPECT_FLOAT_EQ(rig.player.bottom, lift.top) << n;
  }
  // Walking off, then falling away below the map.
  rig.player.rideOffsetX = 5.0f;
  rig.Play(1);
  EXPECT_FALSE(rig.Rides(lift));
  while (lift.state == FallingLift::kFalling) rig.Play(1);
  EXPECT_EQ(lift.state, FallingLift::kGone);
  EXPECT_FLOAT_EQ(lift.bottom, 4.0f);
  rig.Play(30);  // its place is in view: it stays away
  EXPECT_EQ(lift.state, FallingLift::kGone);
  rig.stage.state->camera->viewX = 40.0f;  // 28 tiles away: not near even widened by 1.5
  rig.Play(1);
  EXPECT_EQ(lift.state, FallingLift::kResting);
}

TEST(FallingLift, LetsGoOfItsRiderWhenItIsGone) {
  LiftRig rig;
  // The dark form cannot go below the map's bottom: its rider stays there
  // while the lift falls on.
  auto& lift = rig.Add(new FallingLift, 10, 5);
  rig.player.form = kFormDark;
  rig.player.darkTimer = 1000;
  rig.Airborne(9.0f, 6.1f, 9.0f, 6.2f);
  for (int frame = 0; frame < 20 && !rig.Rides(lift); ++frame) rig.Play(1);
  ASSERT_TRUE(rig.Rides(lift));
  // The play frame, with the player checked right after the lift's update.
  for (int frame = 0; frame < 200; ++frame) {
    lift.Update();
    if (lift.state == FallingLift::kGone) break;
    lift.TouchPlayer(rig.player);
    rig.Frame();
  }
  EXPECT_EQ(lift.state, FallingLift::kGone);
  EXPECT_FALSE(rig.player.ride.IsAlive());
  EXPECT_EQ(rig.player.mode, kModeAirborne);
  EXPECT_EQ(rig.player.state, kStateInAir);
  rig.Play(30);
  EXPECT_FALSE(rig.player.ride.IsAlive());
  EXPECT_LT(rig.player.bottom, 1.0f);  // not carried back up to the lift's place
}

TEST(Lifts, ContactFromBelowOrTheSideRefusesTheLandingUntilItEnds) {
  LiftRig rig;
  auto& lift = rig.Add(new FallingLift, 10, 10);  // x 8 to 12, y 10 to 11
  struct Step {
    const char* what;
    float x, y, prevX, prevY;
    bool rides;
  };
  const Step fromBelow[] = {
      {"head into its underside", 9.0f, 8.5f, 9.0f, 8.0f, false},
      {"through it, coming down on top in contact", 9.0f, 10.9f, 9.0f, 11.0f, false},
      {"above it, no contact", 9.0f, 11.3f, 9.0f, 11.5f, false},
      {"down onto its top", 9.0f, 10.9f, 9.0f, 11.3f, true},
  };
  const Step fromTheSide[] = {
      {"into its left side", 7.5f, 10.2f, 7.2f, 10.2f, false},
      {"down onto its top while in contact", 8.5f, 10.9f, 8.5f, 11.0f, false},
  };
  for (const auto& steps : {std::vector<Step>(std::begin(fromBelow), std::end(fromBelow)),
                            std::vector<Step>(std::begin(fromTheSide), std::end(fromTheSide))}) {
    lift.landingBlocked = 0;
    for (const Step& s : steps) {
      rig.player.ride.Release();
      rig.Airborne(s.x, s.y, s.prevX, s.prevY);
      lift.KeepPreviousBox();
      lift.TouchPlayer(rig.player);
      EXPECT_EQ(rig.Rides(lift), s.rides) << s.what;
      EXPECT_EQ(lift.state, s.rides ? FallingLift::kFalling : FallingLift::kResting) << s.what;
    }
    lift.Reset();
  }
  // Not pushed out: the player's box is as it was.
  EXPECT_FLOAT_EQ(rig.player.left, 8.5f);
}

TEST(Lifts, ARiderOnTheRightEndRidesAndOnePastItWalksOff) {
  struct Case {
    float offset;
    bool rides;
  };
  for (const Case& c : {Case{4.0f, true}, Case{4.01f, false}, Case{-0.75f, true}, Case{-0.76f, false}}) {
    LiftRig rig;
    auto& lift = rig.Add(new MovingLift(0, 2, MovingLift::kHorizontal), 20, 5);
    rig.Airborne(lift.left + 1.0f, lift.top - 0.1f, lift.left + 1.0f, lift.top + 0.1f);
    lift.KeepPreviousBox();
    lift.TouchPlayer(rig.player);
    ASSERT_TRUE(rig.Rides(lift));
    rig.player.rideVx = 0.05f;
    rig.player.rideVy = 0.0f;
    lift.Update();  // moves 5 sin-steps to the left
    rig.player.rideOffsetX = c.offset;
    lift.TouchPlayer(rig.player);
    EXPECT_EQ(rig.Rides(lift), c.rides) << c.offset;
    if (!c.rides) {
      EXPECT_EQ(rig.player.mode, kModeAirborne) << c.offset;
      EXPECT_EQ(rig.player.state, kStateInAir) << c.offset;
      EXPECT_FLOAT_EQ(rig.player.vx, lift.left - lift.prevLeft + 0.05f) << c.offset;
      EXPECT_FLOAT_EQ(rig.player.vy, 0.0f) << c.offset;
    }
  }
}

TEST(Lifts, CarryOnTopPutsTheRiderOnTheBoxAndTakesItsOffsetBack) {
  float x = 0.0f;
  float y = 0.0f;
  float offset = 1.5f;
  CarryOnTop(8.0f, 5.0f, x, y, offset, true);
  EXPECT_FLOAT_EQ(x, 9.5f);
  EXPECT_FLOAT_EQ(y, 5.0f);
  x = 10.25f;
  CarryOnTop(8.0f, 5.0f, x, y, offset, false);
  EXPECT_FLOAT_EQ(offset, 2.25f);
}

}  // namespace
