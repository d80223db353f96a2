/*
 * Runs the flying player frame by frame on the moon's rim. Update picks the ground or air step by
 * airState, then the dive, the brake sound and the animation, all on a local copy of the speed
 * along the track that the steps write back to vx. gMoonField answers every collision and landing.
 * Freeze parks the real controller in savedInput behind a blank one until Unfreeze. Picture picks
 * a frame from airState and motion, and Draw places it in a fixed 64-pixel column, 32 pixels per
 * track unit.
 */
#include "bosses/FlyingPlayer.h"

#include <algorithm>
#include <cmath>

#include "bosses/MoonField.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/Transform2D.h"
#include "stage/Player.h"

namespace {

constexpr float kTopSpeed = kRunSpeed;
constexpr float kFriction = 3.0f / 256.0f;
constexpr float kGroundStep = 1.0f / 64.0f;
constexpr float kGroundTurn = 9.0f / 512.0f;
constexpr float kAirStep = 3.0f / 256.0f;
constexpr float kAirTurn = 5.0f / 512.0f;
constexpr float kTakeOffSpeed = 0.28125f;
constexpr float kGravity = 5.0f / 256.0f;
constexpr float kFallLimit = -0.375f;
constexpr float kDiveSpeed = -0.5f;
constexpr int kRunFrameUpdates = 4;
constexpr int kDiveAnswerFloor = 2;
const char* const kBrakeSound = "Sound\\brake.wav";

// v moved step toward 0, never past it.
float TowardZero(float v, float step) { return v > 0.0f ? std::max(v - step, 0.0f) : std::min(v + step, 0.0f); }

// A press along the way the player faces: faster up to the top speed while
// already moving that way (step), else a turn (turn) that brakes.
float Push(float v, float sign, float step, float turn, bool& braking) {
  // Example: v 0.1, sign 1, step 1/64 gives min(0.115625, kTopSpeed); at v 0 or against the
  // facing, the whole turn is added and braking is set.
  if (v * sign > 0.0f) return sign * std::min(v * sign + step, kTopSpeed);
  braking = true;
  return v + sign * turn;
}

}  // namespace

FlyingPlayer::FlyingPlayer() : height(kStandingHeight), width(kBodyWidth) { BindFormPictures(pictures, 'n'); }

void FlyingPlayer::SetPosition(float x, float newBottom) {
  box.left = x;
  box.right = x + width;
  box.bottom = newBottom;
  box.top = newBottom + height;
  vx = vy = 0.0f;
}

void FlyingPlayer::Reset() {
  box.left = 0.0f;
  box.right = width;
  box.bottom = kMoonFloor;
  box.top = height + kMoonFloor;
  motion = kJump;
  facing = 1;
  airState = kInAir;
  crouching = 0;
  vx = vy = 0.0f;
  jumpHold = 0;
  brakeSoundOn = 0;
  runStep = 0;
  pictures.run.Rewind();
  pictures.spin.Rewind();
}

// The speed is zeroed on every call, but only the first call swaps controllers, so savedInput
// never holds the blank one.
void FlyingPlayer::Freeze() {
  vx = 0.0f;
  if (savedInput) return;
  savedInput = input;
  input.Reset(new Controller);
}

void FlyingPlayer::Unfreeze() {
  if (!savedInput) return;
  input = savedInput;
  savedInput.Release();
}

// A dive pressed during the air step runs its Dive in the same frame, after the air movement.
void FlyingPlayer::Update() {
  float v = vx;
  if (airState == kOnGround) {
    OnGround(v);
  } else if (airState == kInAir) {
    InAir(v);
  }
  if (airState == kDiving) Dive();
  UpdateBrakeSound();
  Animate();
}

void FlyingPlayer::OnGround(float& v) {
  const bool right = input->IsDown(kButtonRight);
  const bool left = input->IsDown(kButtonLeft);
  // Above the top speed no press or crouch is read: friction alone slows her, 3/256 a frame.
  if (std::fabs(v) > kTopSpeed) {
    v = TowardZero(v, kFriction);
  } else {
    if (input->IsDown(kButtonDown)) {
      height = kCrouchingHeight;
      crouching = 1;
      v = TowardZero(v, kFriction);
    } else {
      crouching = 0;
      motion = kRun;
      height = kStandingHeight;
      bool braking = false;
      if (right) {
        facing = 1;
        v = Push(v, 1.0f, kGroundStep, kGroundTurn, braking);
      } else if (left) {
        facing = 0;
        v = Push(v, -1.0f, kGroundStep, kGroundTurn, braking);
      }
      if (braking) motion = kBrake;
    }
    if (!right && !left) {
      if (v > 0.0f) {
        v -= kFriction;
        if (v < 0.0f) {
          v = 0.0f;
          motion = kStand;
        }
      } else if (v < 0.0f) {
        motion = kRun;
        v = std::min(v + kFriction, 0.0f);
      }
    }
  }
  if (input->IsPressed(kButtonJump)) {
    // The take-off: no step along the track in this frame, and the stored
    // speed stays as it was.
    gSoundManager->Play("Sound\\Jump.wav", 0, 0, false);
    // jumpHold grows with ground speed: at v 0 it is 10, at v 0.1875 it is int(1.0 × 4.5 + 10.67)
    // = 15 frames.
    jumpHold = static_cast<int>(std::fabs(v * 5.3333335f) * 4.5 + 10.666666666666666);
    vy = kTakeOffSpeed;
    airState = kInAir;
    motion = kJump;
    return;
  }
  const bool standing = gMoonField->MoveOnGround(box.left, box.right, width, box.bottom, height, v);
  // The top is rebuilt from the current height because a crouch or stand-up in this frame may have
  // changed it.
  box.top = box.bottom + height;
  if (!standing) {
    airState = kInAir;
    motion = kJump;
  }
  vx = v;
  if (v == 0.0f) motion = kStand;
}

void FlyingPlayer::InAir(float& v) {
  if (std::fabs(v) > kTopSpeed) {
    v = TowardZero(v, kAirStep);
  } else {
    bool braking = false;
    if (input->IsDown(kButtonRight)) {
      facing = 1;
      v = Push(v, 1.0f, kAirStep, kAirTurn, braking);
    } else if (input->IsDown(kButtonLeft)) {
      facing = 0;
      v = Push(v, -1.0f, kAirStep, kAirTurn, braking);
    }
  }
  // While the hold runs and jump is held, vy stays at the take-off speed; letting go ends it at
  // once. Gravity then takes about 14 frames to bring 0.28125 to the peak.
  if (jumpHold >= 1) {
    jumpHold = input->IsDown(kButtonJump) ? jumpHold - 1 : 0;
  } else {
    vy = std::max(vy - kGravity, kFallLimit);
  }
  // A landing answered by MoveInAir below overrides this dive with kOnGround.
  if (input->IsPressed(kButtonDown)) {
    motion = kDive;
    airState = kDiving;
  }
  if (gMoonField->MoveInAir(box.left, box.top, box.right, box.bottom, width, height, v, vy)) airState = kOnGround;
  vx = v;
}

void FlyingPlayer::Dive() {
  // vx is zeroed too, so no sideways speed survives the dive.
  vy = kDiveSpeed;
  vx = 0.0f;
  if (gMoonField->Dive(box.left, box.top, box.right, box.bottom, height, vy) == kDiveAnswerFloor) {
    // The next frame's air step lands her.
    motion = kJump;
    airState = kInAir;
  }
}

void FlyingPlayer::UpdateBrakeSound() {
  if (motion == kBrake) {
    // brakeSoundOn keeps the looped sound from restarting each frame; it stops on the first frame
    // whose motion is not kBrake.
    if (brakeSoundOn == 0) gSoundManager->Play(kBrakeSound, 0, 0, true);
    brakeSoundOn = 1;
  } else if (brakeSoundOn != 0) {
    gSoundManager->Stop(kBrakeSound);
    brakeSoundOn = 0;
  }
}

void FlyingPlayer::Animate() {
  pictures.spin.Advance();
  runStep += 1;
  if (runStep >= kRunFrameUpdates) {
    runStep = 0;
    pictures.run.Advance();
  }
}

Drawable* FlyingPlayer::Picture(bool& mirrored) {
  mirrored = false;
  // A dive shows the spin set whatever motion holds; motion kDive outside a dive has no picture
  // and draws nothing.
  if (airState == kDiving) return &pictures.spin.Current();
  switch (motion) {
    case kStand: return crouching != 0 ? &pictures.sit : &pictures.stand;
    case kRun: return crouching != 0 ? &pictures.sit : &pictures.run.Current();
    case kBrake: mirrored = true; return &pictures.brake;
    case kJump: return crouching != 0 ? &pictures.sit : &pictures.jump;
    default: return nullptr;
  }
}

void FlyingPlayer::Draw(const Transform2D* transform) {
  bool mirrored = false;
  Drawable* picture = Picture(mirrored);
  if (picture == nullptr) return;
  const bool facingRight = (facing != 0) != mirrored;
  // A bottom of 2 puts the sprite's base 64 pixels from kScreenCentreY; swapping the x edges
  // mirrors it.
  const float y = kScreenCentreY + 32.0f * box.bottom;
  Sprite quad(facingRight ? 288.0f : 352.0f, y + 64.0f, facingRight ? 352.0f : 288.0f, y);
  if (transform != nullptr) transform->ApplyInPlace(quad);
  picture->Draw(quad, 0, 0);
}
