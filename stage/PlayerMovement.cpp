// The player's movement steps, one per mode: on the ground, in the air,
// riding a lift, in a hip drop.
#include <algorithm>
#include <cmath>

#include "engine/SoundManager.h"
#include "stage/GameState.h"
#include "stage/Player.h"

namespace {

struct Grip {
  float acceleration;
  float turning;
  float friction;
};
// These are per-frame speed changes for walking. With ordinary grip a run of 0.1875 is reached in
// 12 frames from rest: the first is a turn of 9/512, then 1/64 a frame.
constexpr Grip kOrdinaryGrip = {1.0f / 64.0f, 9.0f / 512.0f, 3.0f / 256.0f};
constexpr Grip kIceGrip = {3.0f / 256.0f, 1.0f / 256.0f, 1.0f / 512.0f};

constexpr float kOverRunSlowing = 3.0f / 256.0f;
constexpr float kAirAcceleration = 3.0f / 256.0f;
constexpr float kAirTurning = 5.0f / 512.0f;
constexpr float kGravity = 0.01953125f;
constexpr float kFallLimit = -0.375f;
constexpr float kFlightLimit = 0.1875f;
constexpr float kJumpSpeed = 0.28125f;
constexpr float kHipDropSpeed = -0.5f;

// Ground flags: bit 29 ice, the top four bits harm; the rest is standing.
constexpr std::uint32_t kIceBit = 0x20000000u;
constexpr std::uint32_t kFlagBits = 0xF0000000u;

// Moves v toward 0 by step, stopping at 0.
float TowardZero(float v, float step) {
  if (v > 0.0f) return std::max(v - step, 0.0f);
  if (v < 0.0f) return std::min(v + step, 0.0f);
  return v;
}

bool IsOverRun(float v) { return v > kRunSpeed || v < -kRunSpeed; }

// Faster than a run: 3/256 toward 0 (no stop at 0).
float SlowOverRun(float v) { return v > kRunSpeed ? v - kOverRunSlowing : v + kOverRunSlowing; }

bool SolidAt(const AreaMap& map, int column, int row, int solidity) {
  const Block* block = map.BlockAt(column, row);
  // Solidity 0 asks for any solid block and other values for that exact one; a missing block is
  // never solid.
  return block != nullptr && (solidity == 0 ? block->solidity != 0 : block->solidity == solidity);
}

}  // namespace

float Player::Walk(float v, float acceleration, float turning, float friction) {
  // Crouching slows by friction here, and again in Coast when no direction is held: from 0.1 on
  // ordinary grip that gives about 0.0883 and then 0.0766.
  if (Held(kButtonDown) && !carried) {
    crouching = 1;
    height = kCrouchingHeight;
    v = TowardZero(v, friction);
  } else {
    crouching = 0;
    state = kStateWalking;
    height = kStandingHeight;
    v = Steer(v, acceleration, turning);
  }
  return Coast(v, friction);
}

float Player::Steer(float v, float acceleration, float turning) {
  if (Held(kButtonRight)) {
    facing = 1;
    // A speed of exactly 0 takes the turning branch, so every start from rest spends one frame in
    // the braking state.
    if (v > 0.0f) {
      v = std::min(v + acceleration, kRunSpeed);
    } else {
      v += turning;
      state = kStateBraking;
    }
  } else if (Held(kButtonLeft)) {
    facing = 0;
    if (v < 0.0f) {
      v = std::max(v - acceleration, -kRunSpeed);
    } else {
      v -= turning;
      state = kStateBraking;
    }
  }
  return v;
}

float Player::Coast(float v, float friction) {
  if (Held(kButtonRight) || Held(kButtonLeft)) return v;
  if (v > 0.0f) {
    v -= friction;
    if (v < 0.0f) {
      v = 0.0f;
      state = kStateStanding;
    }
  }
  // Reaching 0 from the left leaves the state walking; GroundStep sets standing when the result is
  // 0.
  if (v < 0.0f) {
    state = kStateWalking;
    v += friction;
    if (v > 0.0f) v = 0.0f;
  }
  return v;
}

void Player::Jump(float v) {
  gSoundManager->Play("Sound\\Jump.wav", 0, 0, false);
  // The product in single precision, the rest in double: 10 frames from
  // standstill, 15 at a full run.
  const float pace = v * 5.3333335f;
  // AirStep skips gravity while jumpHold counts down with jump held, so vy stays at kJumpSpeed for
  // up to this many frames.
  jumpHold = static_cast<int>(std::fabs(static_cast<double>(pace)) * 4.5 + 10.666666666666666);
}

void Player::GroundStep() {
  stompChain.value = 100;
  // grip comes from the ice bit of the last ground frame.
  const Grip& g = grip != 0 ? kOrdinaryGrip : kIceGrip;
  // Faster than a run, the buttons are not read.
  float v = IsOverRun(vx) ? SlowOverRun(vx) : Walk(vx, g.acceleration, g.turning, g.friction);
  if (Pressed(kButtonJump)) {
    Jump(v);  // this frame's v is dropped: vx keeps the last frame's
    vy = kJumpSpeed;
    mode = kModeAirborne;
    state = kStateInAir;
    return;
  }
  const std::uint32_t flags = gGameState->MoveOnGround(left, right, width, bottom, height, v);
  // top follows the height that Walk may have changed by crouching.
  top = bottom + height;
  // Only the standing bits count as ground; a harm flag alone leaves the player falling.
  if ((flags & ~kFlagBits) != 0) {
    if (v == 0.0f) state = kStateStanding;
    vx = v;
  } else if (v != 0.0f && (vx >= kRunSpeed || vx <= -kRunSpeed) && RunsOverGap(*gGameState->CurrentArea())) {
    // A full run carries over a one-cell gap; vx keeps the last frame's.
  } else {
    mode = kModeAirborne;
    state = kStateInAir;
    vx = v;
  }
  grip = (flags & kIceBit) != 0 ? 0 : 1;
}

bool Player::RunsOverGap(const AreaMap& map) const {
  // The check looks at the cell just past the leading edge, one row below the feet: moving right
  // with right 10.4 and bottom 5, it checks column 11, row 4.
  const int column = vx > 0.0f ? static_cast<int>(right) + 1 : static_cast<int>(left) - 1;
  const int row = static_cast<int>(bottom) - 1;
  if (column < 0 || column >= map.width || row < 0) return false;
  // The landing cell must be solid, with the two cells above free of solidity 1 as room for the
  // 1.75-tall body.
  return SolidAt(map, column, row, 0) && !SolidAt(map, column, row + 1, 1) && !SolidAt(map, column, row + 2, 1);
}

void Player::AirStep() {
  // Over a run the buttons are ignored. With no button held the air speed is kept, since there is
  // no air friction.
  if (IsOverRun(vx)) {
    vx = SlowOverRun(vx);
  } else if (Held(kButtonRight)) {
    facing = 1;
    vx = vx > 0.0f ? std::min(vx + kAirAcceleration, kRunSpeed) : vx + kAirTurning;
  } else if (Held(kButtonLeft)) {
    facing = 0;
    vx = vx < 0.0f ? std::max(vx - kAirAcceleration, -kRunSpeed) : vx - kAirTurning;
  }
  if (jumpHold > 0) {
    // Letting go of jump ends the hold at once, so gravity starts on the next frame.
    jumpHold = Held(kButtonJump) ? jumpHold - 1 : 0;
  } else if (state == kStateBroomFlight) {
    // flightTimer is lowered in Update; when it reaches 0 the flight ends, but this frame still
    // moves by the flight rule.
    if (flightTimer == 0) {
      state = kStateInAir;
      gSoundManager->Stop("Sound\\PGage.wav");
    }
    vy = Held(kButtonJump) ? std::min(vy + kGravity, kFlightLimit) : std::max(vy - kGravity, -kFlightLimit);
  } else {
    vy = std::max(vy - kGravity, kFallLimit);
  }
  // Unless MoveInAir below lands the player, HipDropStep runs in this same update.
  if (Pressed(kButtonDown) && !carried) {
    state = kStateHipDrop;
    mode = kModeHipDrop;
  }
  if (gGameState->MoveInAir(left, top, right, bottom, width, height, vx, vy) != 0) mode = kModeOnGround;
}

void Player::RidingStep() {
  stompChain.value = 100;
  // Riding knows neither ice nor running faster than a run.
  const float v = Walk(rideVx, kOrdinaryGrip.acceleration, kOrdinaryGrip.turning, kOrdinaryGrip.friction);
  rideOffsetX += v;
  rideVx = v;
  Handle<Actor> lift;
  lift.AssignFromWeak(ride);
  if (!lift || lift->state == kActorFinished) {
    // The lift is gone or done for: nothing carries the player any more.
    ride.Release();
    mode = kModeAirborne;
    state = kStateInAir;
    return;
  }
  lift->CarryRider(left, bottom, rideOffsetX, true);
  right = left + width;
  top = bottom + height;
  // vx and vy become the whole frame's displacement, the lift's motion included, measured from the
  // box saved at the start of Update.
  vx = left - prevLeft;
  vy = bottom - prevBottom;
  const int landing = gGameState->SweepMove(left, top, right, bottom, width, height, vx, vy);
  lift->CarryRider(left, bottom, rideOffsetX, false);
  // Standing bits of exactly 1 move the player off the lift onto the ground.
  if ((static_cast<std::uint32_t>(landing) & ~kFlagBits) == 1) {
    ride.Release();
    mode = kModeOnGround;
  }
  if (v == 0.0f) state = kStateStanding;
  if (Pressed(kButtonJump)) {
    Jump(v);
    ride.Release();
    // A rising lift adds half its speed: at vy 0.1 the jump starts at 0.05 + 0.28125 = 0.33125. A
    // sinking or still lift gives the plain jump speed.
    vy = vy > 0.0f ? vy * 0.5f + kJumpSpeed : kJumpSpeed;
    mode = kModeAirborne;
    state = kStateInAir;
    // The box is moved up by vy straight away, before the next frame's AirStep.
    bottom += vy;
    top = bottom + height;
  }
}

void Player::HipDropStep() {
  vy = kHipDropSpeed;
  vx = 0.0f;
  const int result = gGameState->HipDropProbe(left, top, right, bottom, width, height, vy);
  // Probe result 2 always ends the drop, and 1 ends it only once down is released; any other value
  // keeps it falling at 0.5 a frame.
  if (result == 2 || (result == 1 && !Held(kButtonDown))) {
    state = kStateInAir;
    mode = kModeAirborne;
  }
}
