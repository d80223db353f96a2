// The player's numbers, frame by frame under a scripted controller: running,
// jumping, the broom's gauge, flight, hover and swing, hip drops, riding,
// carrying, free flight, freezing and the end of the dark form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/BlackoutScene.h"
#include "tests/stage/PlayerRig.h"

namespace {

// Each case jumps from standing ground and records how far the box's bottom moves in every frame
// until the player is on the ground again. It then counts the leading frames that rise by exactly
// 0.28125. The 80-frame cap keeps a jump that never lands from looping forever.
TEST(PlayerJump, RisesTenFramesFromStandstillAndFifteenFromARun) {
  struct Case {
    float startVx;
    int risingFrames;
  };
  for (const Case& c : {Case{0.0f, 10}, Case{kRunSpeed, 15}}) {
    PlayerRig rig(Field(30));
    rig.StandAt(2.0f, 1.0f);
    rig.player.vx = c.startVx;
    // Right is held only in the running case, so that jump's horizontal input matches its starting
    // speed.
    const PadFrame held = c.startVx > 0.0f ? Buttons({kButtonJump, kButtonRight}) : Buttons({kButtonJump});
    std::vector<float> rises;
    // A do-while so the first frame is taken even though the mode is still on-ground before it;
    // the loop stops on landing.
    do {
      const float before = rig.player.bottom;
      rig.Frame(held);
      rises.push_back(rig.player.bottom - before);
    } while (rig.player.mode != kModeOnGround && rises.size() < 80);
    int rising = 0;
    while (rising < static_cast<int>(rises.size()) && rises[static_cast<size_t>(rising)] == 0.28125f) ++rising;
    // ASSERT rather than EXPECT: if the count is wrong it may have run to the end of rises, and
    // the next line would then index past it.
    ASSERT_EQ(rising, c.risingFrames) << c.startVx;
    // Then gravity: 0.01953125 less each frame.
    EXPECT_FLOAT_EQ(rises[static_cast<size_t>(rising)], 0.28125f - 0.01953125f) << c.startVx;
    // Log counts the matching lines the rig recorded, so the whole jump plays the jump sound
    // exactly once.
    EXPECT_EQ(rig.Log("play Sound\\Jump.wav"), 1);
  }
}

// Two held frames, then release. The release frame still rises the full 0.28125 and clears
// jumpHold. The frame after it already shows one step of gravity in vy.
TEST(PlayerJump, LettingGoEndsTheRiseAndTheFallIsCapped) {
  PlayerRig rig(Field(40));
  rig.StandAt(2.0f, 1.0f);
  rig.Frame(Buttons({kButtonJump}));
  rig.Frame(Buttons({kButtonJump}));
  const float before = rig.player.bottom;
  rig.Frame();  // the frame of letting go still rises
  EXPECT_FLOAT_EQ(rig.player.bottom - before, 0.28125f);
  EXPECT_EQ(rig.player.jumpHold, 0);
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.player.vy, 0.28125f - 0.01953125f);
  // Moved up to 30 so that 40 frames of falling end while still airborne, which the mode check
  // confirms, and vy has settled at its cap.
  rig.player.SetPosition(2.0f, 30.0f);
  rig.Frames(40);
  EXPECT_EQ(rig.player.mode, kModeAirborne);
  EXPECT_FLOAT_EQ(rig.player.vy, -0.375f);
}

// On each floor the first frame of pressing right from a standstill brakes, and later frames walk.
// The test counts frames until vx reaches kRunSpeed: 12 on the solid floor '#', 17 on ice 'i'.
TEST(PlayerRun, ReachesFullSpeedInTheTwelfthFrameAndOnIceInTheSeventeenth) {
  struct Case {
    char floor;
    float firstSpeed;
    int fullFrame;
  };
  for (const Case& c : {Case{'#', 9.0f / 512.0f, 12}, Case{'i', 1.0f / 256.0f, 17}}) {
    PlayerRig rig(Field(10, c.floor));
    rig.StandAt(2.0f, 1.0f);
    rig.Frame();  // standing once learns the grip
    rig.Frame(Buttons({kButtonRight}));
    EXPECT_FLOAT_EQ(rig.player.vx, c.firstSpeed) << c.floor;
    EXPECT_EQ(rig.player.state, kStateBraking) << c.floor;  // standstill counts as turning
    EXPECT_EQ(rig.Log("play Sound\\brake.wav loop"), 1) << c.floor;
    int frame = 1;
    // frame starts at 1 for the press already made; the cap of 40 ends the loop if full speed is
    // never reached.
    while (rig.player.vx < kRunSpeed && frame < 40) {
      rig.Frame(Buttons({kButtonRight}));
      ++frame;
      EXPECT_EQ(rig.player.state, kStateWalking) << c.floor << frame;
    }
    EXPECT_EQ(frame, c.fullFrame) << c.floor;
    // GE, not EQ: this only checks that the brake loop was stopped at least once after braking
    // gave way to walking.
    EXPECT_GE(rig.Log("stop Sound\\brake.wav"), 1) << c.floor;
    // Let go: friction to a stop.
    rig.Frames(100);
    // An exact comparison: friction must end at zero, not just close to it.
    EXPECT_EQ(rig.player.vx, 0.0f) << c.floor;
    EXPECT_EQ(rig.player.state, kStateStanding) << c.floor;
  }
}

// The bottom row has one missing cell at column 9. At full run speed the player must never leave
// the ground over it; 1/64 slower, some frame must be airborne.
TEST(PlayerRun, AFullRunCrossesAOneCellGap) {
  const std::vector<std::string> rows = {"..........................", "..........................",
                                         "..........................", "..........................",
                                         "#########.################"};
  struct Case {
    float speed;
    bool crosses;
  };
  for (const Case& c : {Case{kRunSpeed, true}, Case{kRunSpeed - 1.0f / 64.0f, false}}) {
    PlayerRig rig(rows);
    rig.StandAt(8.95f, 1.0f);  // the first step takes the whole box over the gap
    rig.player.vx = c.speed;
    rig.player.state = kStateWalking;
    bool fell = false;
    for (int frame = 0; frame < 40; ++frame) {
      rig.Frame(Buttons({kButtonRight}));
      // fell latches, so a dip into the gap counts even if a later frame lands again.
      fell = fell || rig.player.mode != kModeOnGround;
    }
    EXPECT_EQ(!fell, c.crosses) << c.speed;
  }
}

// Crouching shrinks the box from 1.75 to 1.03125 tall. The low box lasts through a jump and its
// landing, and is lost only on the first ground frame after it.
TEST(PlayerRun, CrouchingKeepsTheLowBoxThroughAJumpUntilTheNextGroundStep) {
  PlayerRig rig(Field(20));
  rig.StandAt(2.0f, 1.0f);
  rig.Frame(Buttons({kButtonDown}));
  EXPECT_EQ(rig.player.crouching, 1);
  EXPECT_FLOAT_EQ(rig.player.top - rig.player.bottom, 1.03125f);
  rig.Frame(Buttons({kButtonDown, kButtonJump}));
  rig.Frames(5);
  EXPECT_EQ(rig.player.mode, kModeAirborne);
  EXPECT_FLOAT_EQ(rig.player.height, 1.03125f);
  while (rig.player.mode != kModeOnGround) rig.Frame();
  EXPECT_FLOAT_EQ(rig.player.height, 1.03125f);  // landed, not yet stepped
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.player.height, 1.75f);
  EXPECT_EQ(rig.player.crouching, 0);
}

// On the broom at full run speed, the gauge reaches kFullPMeter after 58 frames and starts its
// loop sound once. Jumping when it is full takes off into a flight of 180 frames instead of a
// jump.
TEST(PlayerBroom, GaugeFillsTwoAFrameAndJumpTakesOffForAFlight) {
  PlayerRig rig(Field(60));
  rig.StandAt(0.0f, 1.0f);
  rig.player.form = kFormBroom;
  rig.player.vx = kRunSpeed;
  rig.player.state = kStateWalking;
  int frames = 0;
  while (rig.player.pMeter < kFullPMeter && frames < 100) {
    rig.Frame(Buttons({kButtonRight}));
    ++frames;
    // Nothing to lose in the first frame: 6, then 2 a frame (6 - 4).
    EXPECT_EQ(rig.player.pMeter, std::min(2 * frames + 4, kFullPMeter));
  }
  // With 2 * frames + 4 each frame, 58 is the frame at which that value first reaches kFullPMeter.
  EXPECT_EQ(frames, 58);
  EXPECT_EQ(rig.Log("play Sound\\PGage.wav loop"), 1);
  rig.Frame(Buttons({kButtonRight}));
  EXPECT_EQ(rig.Log("play Sound\\PGage.wav loop"), 1);  // already full: no restart

  rig.Frame(Buttons({kButtonRight, kButtonJump}));
  EXPECT_EQ(rig.player.state, kStateBroomFlight);
  EXPECT_EQ(rig.player.mode, kModeAirborne);
  EXPECT_EQ(rig.player.flightTimer, 180);
  EXPECT_EQ(rig.Log("play Sound\\FlyStart.wav"), 1);
  EXPECT_EQ(rig.Log("play Sound\\Jump.wav"), 0);
  // The stop count is taken at take-off, so that only the stop when the flight ends is measured.
  const int stopsBefore = rig.Log("stop Sound\\PGage.wav");
  // Starts at 1 for the take-off frame; every later frame still in flight adds one, so 180 matches
  // flightTimer.
  int flying = 1;
  while (rig.player.state == kStateBroomFlight && flying < 300) {
    rig.Frame(Buttons({kButtonJump}));
    if (rig.player.state == kStateBroomFlight) ++flying;
  }
  EXPECT_EQ(flying, 180);
  EXPECT_EQ(rig.Log("stop Sound\\PGage.wav"), stopsBefore + 1);
  EXPECT_FLOAT_EQ(rig.player.vy, 0.1875f);  // the flight's last frame still climbs
}

// The broom hovers only if jump is pressed while vy is below -0.0625. The lift comes from the fall
// speed: vyBefore = -0.1 gives (0.0625 + 0.1) * 0.025 + 0.01953125 = 0.02359375.
TEST(PlayerBroom, HoverStartsOnlyWhenFallingAndEndsAfterFortyFrames) {
  PlayerRig rig(Field(80));
  rig.player.form = kFormBroom;
  rig.player.SetPosition(5.0f, 60.0f);
  rig.player.vy = -0.05f;
  rig.Frame(Buttons({kButtonJump}));
  EXPECT_EQ(rig.player.state, kStateInAir);  // not falling fast enough
  rig.Frames(3);
  ASSERT_LT(rig.player.vy, -0.0625f);
  const float vyBefore = rig.player.vy;
  rig.Frame(Buttons({kButtonJump}));
  EXPECT_EQ(rig.player.state, kStateBroomHover);
  EXPECT_FLOAT_EQ(rig.player.hoverLift, (0.0625f - vyBefore) * 0.025f + 0.01953125f);
  // Counts the starting frame, so the hover lasts 40 frames in all.
  int hovering = 1;
  while (rig.player.state == kStateBroomHover && hovering < 100) {
    rig.Frame(Buttons({kButtonJump}));
    if (rig.player.state == kStateBroomHover) ++hovering;
  }
  EXPECT_EQ(hovering, 40);
  EXPECT_EQ(rig.Log("play Sound\\propeller.wav loop"), 1);
  EXPECT_GE(rig.Log("stop Sound\\propeller.wav"), 1);
}

TEST(PlayerBroom, SwingStrikesFromItsFifthToItsEighthFrame) {
  PlayerRig rig({"........", "........", "....p...", "########"});
  rig.StandAt(2.5f, 1.0f);  // centre 2.875: the strike reaches column 4
  rig.player.form = kFormBroom;
  // The rows list from the top, so the 'p' in the third of four strings is column 4, row 1, just
  // above the floor row 0.
  ProbeBlock* probe = ProbeAt(*rig.stage.state, 4, 1);
  ASSERT_NE(probe, nullptr);
  std::vector<int> active;
  rig.Frame(Buttons({kButtonAction}));
  active.push_back(rig.player.attackActive);
  for (int frame = 2; frame <= 10; ++frame) {
    rig.Frame();
    active.push_back(rig.player.attackActive);
  }
  // One action press starts the swing. The strike is active only in frames 5 to 8 of the ten
  // watched, and the probe takes one front hit in each.
  EXPECT_EQ(active, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(probe->frontHits, 4);
  EXPECT_EQ(rig.player.attackTimer, 0);
  EXPECT_EQ(rig.Log("play Sound\\BloomAttack.wav"), 1);
}

// The rows list from the top, so the two 'p' cells are column 2, rows 2 and 1, above the floor row
// 0. Down pressed in the air starts a hip drop at -0.5 a frame.
TEST(PlayerHipDrop, FallsAtHalfATileAndPassesBlocksThatGiveWayWhileDownIsHeld) {
  PlayerRig rig(
      {"........", "........", "........", "........", "........", "........", "..p.....", "..p.....", "########"});
  ProbeBlock* upper = ProbeAt(*rig.stage.state, 2, 2);
  ProbeBlock* lower = ProbeAt(*rig.stage.state, 2, 1);
  // A probe answering 1 gives way to the drop; the lower one keeps its default answer and holds.
  upper->hipDropAnswer = 1;
  rig.player.SetPosition(2.1f, 6.0f);
  rig.Frame(Buttons({kButtonDown}));
  EXPECT_EQ(rig.player.state, kStateHipDrop);
  EXPECT_EQ(rig.player.mode, kModeHipDrop);
  EXPECT_FLOAT_EQ(rig.player.vy, -0.5f);
  // At most 20 frames, and only while still in hip-drop mode, with down held throughout.
  for (int i = 0; i < 20 && rig.player.mode == kModeHipDrop; ++i) rig.Frame(Buttons({kButtonDown}));
  EXPECT_GE(upper->hipDrops, 1);  // gave way while down was held
  EXPECT_EQ(lower->hipDrops, 1);  // held: the drop ends standing on it
  EXPECT_EQ(rig.player.state, kStateInAir);
  // Row 1 spans 1 to 2, so a bottom of 2.0 is the top of the lower probe.
  EXPECT_FLOAT_EQ(rig.player.bottom, 2.0f);
  // The drop ends in the in-air state; the next frame turns that into standing on the ground.
  rig.Frame();
  EXPECT_EQ(rig.player.mode, kModeOnGround);
}

// A lift that carries a rider on its top and moves by a fixed step a frame.
class TestLift : public AreaActor {
 public:
  TestLift(float left, float bottom) : left(left), bottom(bottom) {}
  void Update() override {
    left += stepX;
    bottom += stepY;
  }
  // With place set, the rider goes to the lift's left plus the stored offset, one unit above the
  // lift's bottom. Without it, the offset is taken from where the rider is now.
  void CarryRider(float& riderX, float& riderY, float& offset, bool place) override {
    if (place) {
      riderX = left + offset;
      riderY = bottom + 1.0f;
    } else {
      offset = riderX - left;
    }
  }
  float left;
  float bottom;
  float stepX = 0.0625f;
  float stepY = 0.0f;
};

// A lift is put in the area and the player is set riding it one unit to the right of its left
// edge.
TEST(PlayerRiding, MovesWithTheLiftAndJumpsWithHalfItsRise) {
  PlayerRig rig(Field(30));
  AreaMap& map = *rig.stage.state->CurrentArea();
  map.actors.push_back(Handle<Actor>(new TestLift(4.0f, 5.0f)));
  // The cast is sound because the element just pushed was made as a TestLift.
  auto& lift = static_cast<TestLift&>(*map.actors.back());
  Player& player = rig.player;
  player.SetPosition(5.0f, 6.0f);
  player.ride.Assign(map.actors.back());
  player.mode = kModeRiding;
  player.rideOffsetX = 1.0f;
  for (int frame = 0; frame < 10; ++frame) {
    // The test steps the lift itself before each frame. The player must end up at the same offset
    // and report the lift's step as vx while standing.
    lift.Update();
    rig.Frame();
    EXPECT_FLOAT_EQ(player.left, lift.left + 1.0f) << frame;
    EXPECT_FLOAT_EQ(player.vx, 0.0625f) << frame;
    EXPECT_EQ(player.state, kStateStanding) << frame;
  }
  // Walking on it adds to the offset.
  lift.Update();
  rig.Frame(Buttons({kButtonRight}));
  // The walking step adds 9/512, the same first step the run test sees on the solid floor.
  EXPECT_FLOAT_EQ(player.rideOffsetX, 1.0f + 9.0f / 512.0f);
  EXPECT_EQ(player.stompChain.value, 100);

  lift.stepY = 0.125f;  // rising: the jump takes half of it
  lift.Update();
  rig.Frame(Buttons({kButtonJump}));
  EXPECT_EQ(player.mode, kModeAirborne);
  EXPECT_FALSE(player.ride.IsAlive());
  // Half the lift's rise of 0.125 is added to the jump speed: 0.0625 + 0.28125 = 0.34375.
  EXPECT_FLOAT_EQ(player.vy, 0.125f * 0.5f + 0.28125f);
}

TEST(PlayerRiding, ALiftThatIsGoneOrFinishedDropsItsRider) {
  for (const bool destroyed : {true, false}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "finished");
    PlayerRig rig(Field(30));
    // The lift is never put in the area; the player's ride and this handle are the only references
    // to it.
    Handle<Actor> lift(new TestLift(4.0f, 5.0f));
    Player& player = rig.player;
    player.SetPosition(5.0f, 6.0f);
    player.ride.Assign(lift);
    player.mode = kModeRiding;
    if (destroyed)
      lift.Release();
    else
      lift->state = kActorFinished;  // held on, but out of the stage
    rig.Frame();
    EXPECT_EQ(player.mode, kModeAirborne);
    EXPECT_EQ(player.state, kStateInAir);
    rig.Frame();
    EXPECT_LT(player.bottom, 6.0f);  // and falls
  }
}

// An actor that the player carries: it keeps its carried mark and records
// what the carrier asks of it.
class Carriable : public AreaActor {
 public:
  // Only counts calls and keeps the last arguments, so the test can read what the carrier passed.
  void FollowCarrier(float centreX, float bottom, std::uint8_t facing) override {
    ++follows;
    lastCentre = centreX;
    lastBottom = bottom;
    lastFacing = facing;
  }
  void PickUp() override { ++pickUps; }
  int follows = 0;
  int pickUps = 0;
  float lastCentre = 0.0f;
  float lastBottom = 0.0f;
  std::uint8_t lastFacing = 0;
};

TEST(PlayerCarrying, FollowsWhileActionIsHeldAndIsThrownUpWithUp) {
  PlayerRig rig(Field(10));
  rig.StandAt(3.0f, 1.0f);
  Handle<Carriable> kedama(new Carriable);
  // Sets both sides of carrying: the player's handle and the actor's carried mark.
  auto carry = [&]() {
    rig.player.carried = kedama;
    kedama->carried = 1;
  };
  carry();
  rig.Frames(3, Buttons({kButtonAction}));
  EXPECT_EQ(kedama->follows, 3);
  // StandAt(3.0) puts the box's left at 3, and the box is 0.75 wide (the swing test's 2.5 gives a
  // centre of 2.875), so the centre is 3.375.
  EXPECT_FLOAT_EQ(kedama->lastCentre, 3.375f);
  EXPECT_FLOAT_EQ(kedama->lastBottom, 1.0f);
  rig.Frame(Buttons({kButtonAction, kButtonDown}));  // no crouch while carrying
  EXPECT_EQ(rig.player.crouching, 0);

  // Letting go of action with up held throws: PickUp is called once, the sound plays and both
  // links are cleared.
  rig.Frame(Buttons({kButtonUp}));
  EXPECT_EQ(kedama->pickUps, 1);
  EXPECT_EQ(kedama->carried, 0);
  EXPECT_FALSE(rig.player.carried);
  EXPECT_EQ(rig.Log("play Sound\\Kick.wav"), 1);

  // Let go without up: put down, not thrown.
  carry();
  // No buttons at all: released without a PickUp call.
  rig.Frame();
  EXPECT_EQ(kedama->pickUps, 1);
  EXPECT_EQ(kedama->carried, 0);

  // An actor that dropped its mark is let go.
  carry();
  // The actor clears its own mark while action is still held; the player's link must go too.
  kedama->carried = 0;
  rig.Frame(Buttons({kButtonAction}));
  EXPECT_FALSE(rig.player.carried);

  // A reset lets go and clears the mark.
  carry();
  rig.player.Reset();
  EXPECT_FALSE(rig.player.carried);
  EXPECT_EQ(kedama->carried, 0);
}

// Free flight moves a 0.25 by 0.25 box straight by the buttons. Examples: 0.125 along one axis,
// 0.09375 on each axis diagonally, half those with the slow button held. It stays inside the field
// and keeps counting invincibility down.
TEST(PlayerFreeFlight, SpeedsBoundsSwappedButtonsAndInvincibility) {
  PlayerRig rig(Field(20));
  Player& player = rig.player;
  player.form = kFormFreeFlight;
  player.SetPosition(5.0f, 5.0f);
  player.invincibility = 30;
  struct Step {
    PadFrame held;
    float dx, dy;
  };
  const Step steps[] = {
      {Buttons({kButtonRight}), 0.125f, 0.0f},
      {Buttons({kButtonRight, kButtonUp}), 0.09375f, 0.09375f},
      {Buttons({kButtonLeft, kButtonDown, kButtonAction}), -0.046875f, -0.046875f},
      {Buttons({kButtonUp, kButtonAction}), 0.0f, 0.0625f},
  };
  for (const Step& s : steps) {
    const float left = player.left, bottom = player.bottom;
    rig.Frame(s.held);
    EXPECT_FLOAT_EQ(player.left - left, s.dx);
    EXPECT_FLOAT_EQ(player.bottom - bottom, s.dy);
    EXPECT_FLOAT_EQ(player.right - player.left, 0.25f);
    EXPECT_FLOAT_EQ(player.top - player.bottom, 0.25f);
  }
  EXPECT_EQ(player.invincibility, 30 - 4);  // counts down in free flight too
  // 300 frames is more than enough to reach each corner, where the box is held at 0,0 and at 20 by
  // 15.
  rig.Frames(300, Buttons({kButtonLeft, kButtonDown}));
  EXPECT_EQ(player.left, 0.0f);
  EXPECT_EQ(player.bottom, 0.0f);
  rig.Frames(300, Buttons({kButtonRight, kButtonUp}));
  EXPECT_FLOAT_EQ(player.right, 20.0f);
  EXPECT_FLOAT_EQ(player.top, 15.0f);
  EXPECT_EQ(player.invincibility, 0);

  // Button 7 swaps shooting and slowing.
  rig.Frame();
  rig.Frame(Buttons({kButtonSwap}));
  EXPECT_EQ(player.shotButton, kButtonAction);
  EXPECT_EQ(player.slowButton, kButtonJump);
  const float left = player.left;
  // After the swap, jump slows: 0.0625 is half the straight speed.
  rig.Frame(Buttons({kButtonJump, kButtonLeft}));
  EXPECT_FLOAT_EQ(left - player.left, 0.0625f);
  EXPECT_EQ(rig.stage.state->CurrentArea()->items.size(), 0u);
  // Action now shoots, and one item appears in the area.
  rig.Frame(Buttons({kButtonAction}));
  EXPECT_EQ(rig.stage.state->CurrentArea()->items.size(), 1u);
}

TEST(PlayerControls, FreezingTwiceAndUnfreezingOnceGivesTheControllerBack) {
  PlayerRig rig(Field(10));
  rig.StandAt(3.0f, 1.0f);
  rig.player.Unfreeze();  // not frozen: nothing changes
  EXPECT_EQ(rig.player.input.Get(), rig.pad.Get());
  rig.player.vx = 0.1f;
  rig.player.vy = -0.2f;
  // Freezing stops horizontal motion only; vy is kept.
  rig.player.Freeze();
  EXPECT_EQ(rig.player.vx, 0.0f);
  EXPECT_EQ(rig.player.vy, -0.2f);
  rig.player.Freeze();
  rig.Frame(Buttons({kButtonRight}));
  EXPECT_EQ(rig.player.vx, 0.0f);  // no button reaches the frozen player
  rig.player.Unfreeze();
  EXPECT_EQ(rig.player.input.Get(), rig.pad.Get());
  // A second unfreeze after the pad is back changes nothing.
  rig.player.Unfreeze();
  EXPECT_EQ(rig.player.input.Get(), rig.pad.Get());
  rig.Frame(Buttons({kButtonRight}));
  EXPECT_GT(rig.player.vx, 0.0f);
}

// Chains start high. In the dark form with time left, nothing resets in the air. Back in the
// normal form the contact chain drops to 100 at once. The stomp chain waits for a ground frame,
// and the item chain survives landing.
TEST(PlayerChains, ContactChainOutsideTheDarkFormAndStompChainOnTheGround) {
  PlayerRig rig(Field(10));
  rig.StandAt(3.0f, 1.0f);
  Player& player = rig.player;
  player.contactChain.value = 800;
  player.stompChain.value = 800;
  player.itemChain.value = 4000;
  player.form = kFormDark;
  player.darkTimer = 100;
  player.mode = kModeAirborne;
  player.SetPosition(3.0f, 5.0f);
  rig.Frame();
  EXPECT_EQ(player.contactChain.value, 800);
  EXPECT_EQ(player.stompChain.value, 800);  // in the air
  player.form = kFormNormal;
  rig.Frame();
  EXPECT_EQ(player.contactChain.value, 100);
  while (player.mode != kModeOnGround) rig.Frame();
  // One frame after landing, since the reset happens on a ground frame.
  rig.Frame();
  EXPECT_EQ(player.stompChain.value, 100);
  EXPECT_EQ(player.itemChain.value, 4000);  // landing keeps the item chain
}

}  // namespace
