/*
 * Runs the player's frame. Update saves the box and takes a short path in free flight. Otherwise
 * it settles the P-meter and the broom's actions, where a take-off ends the frame. It then ticks
 * timers and the form's own work, runs the movement step of each mode in turn, and handles
 * carrying, the brake sound and the pictures. Reset and StartAfresh clear state at two depths, and
 * Freeze and Unfreeze swap the controller out and back.
 */
#include "stage/Player.h"

#include <algorithm>

#include "engine/SoundManager.h"
#include "stage/ActorFactory.h"
#include "stage/GameState.h"
#include "stage/PlayerShot.h"
#include "stage/SceneStarter.h"

namespace {

// Each frame the meter first loses 4 and then, while charging, gains 6. From empty it reads 6
// after one frame, rises 2 a frame and is full on the 58th; left alone it drains from 120 in 30
// frames.
constexpr int kPMeterDecay = 4;
constexpr int kPMeterCharge = 6;
constexpr int kSwingFrames = 9;
constexpr int kFlightFrames = 180;
constexpr int kOrbPoseFrames = 4;
constexpr int kOrbShotLimit = 5;
constexpr float kHoverStartSpeed = -0.0625f;
constexpr int kHoverFrames = 40;
constexpr float kFreeFlightSize = 0.25f;
constexpr float kFreeFlightSpeed = 0.125f;
constexpr float kFreeFlightSlowSpeed = 0.0625f;

const char* const kPGageSound = "Sound\\PGage.wav";
const char* const kPropellerSound = "Sound\\propeller.wav";
const char* const kBrakeSound = "Sound\\brake.wav";

void Play(const char* path, bool loop = false) { gSoundManager->Play(path, 0, 0, loop); }
void Stop(const char* path) { gSoundManager->Stop(path); }

}  // namespace

Player::Player() = default;

void Player::SetPosition(float x, float y) {
  left = x;
  bottom = y;
  right = x + width;
  top = y + height;
  vx = 0.0f;
  vy = 0.0f;
}

void Player::Reset() {
  state = kStateInAir;
  form = kFormNormal;
  facing = 1;
  crouching = 0;
  vx = vy = rideVx = 0.0f;
  mode = kModeAirborne;
  ride.Release();
  jumpHold = pMeter = prevPMeter = flightTimer = invincibility = hoverCount = 0;
  hoverLift = 0.0f;
  attackTimer = 0;
  attackActive = 0;
  orbPose = 0;
  DropCarried();
  brakeSoundOn = 0;
  dashCountdown = glideStep = 0;
  darkTimer = 0;
  visible = 1;
  stompChain.value = 100;
}

void Player::StartAfresh() {
  Reset();
  prevLeft = prevTop = prevRight = prevBottom = 0.0f;
  height = kStandingHeight;
  width = kBodyWidth;
  rideOffsetX = rideOffsetY = rideVy = 0.0f;
  grip = 1;
  savedForm = kFormNormal;
  contactChain.value = 100;
  itemChain.value = 1000;
  shotButton = kButtonJump;
  slowButton = kButtonAction;
  pictures.Rewind();
}

void Player::Freeze() {
  vx = 0.0f;
  rideVx = 0.0f;
  // savedInput doubles as the frozen mark: a second Freeze keeps the real controller instead of
  // saving the blank one.
  if (savedInput) return;
  savedInput = input;
  input.Reset(new Controller);
}

void Player::Unfreeze() {
  if (!savedInput) return;  // not frozen: the controls stay as they are
  input = savedInput;
  savedInput.Release();
}

void Player::DropCarried() {
  // The mark is cleared before the handle goes, so the actor's own mark does not outlive the
  // carry.
  if (carried) carried->carried = 0;
  carried.Release();
}

void Player::Update() {
  // The box is saved before anything moves, even in free flight; RidingStep measures the frame's
  // vx and vy against it.
  prevLeft = left;
  prevTop = top;
  prevRight = right;
  prevBottom = bottom;
  if (form == kFormFreeFlight) {
    UpdateFreeFlight();
    return;
  }
  prevPMeter = pMeter;
  pMeter = std::max(pMeter - kPMeterDecay, 0);
  ChargePMeter();
  // On a take-off the rest is skipped this frame, including the timers, the movement steps and the
  // pictures.
  if (form == kFormBroom && BroomActions()) return;
  flightTimer = std::max(flightTimer - 1, 0);
  if (orbPose > 0) orbPose -= 1;
  if (form == kFormOrb && Pressed(kButtonAction)) ThrowOrb();
  // Outside the dark form the contact chain is set back to 100 every frame.
  if (form == kFormDark)
    UpdateDarkForm();
  else
    contactChain.value = 100;
  if (invincibility > 0) invincibility -= 1;
  // A step that changes the mode lets the new mode's step run after it.
  if (mode == kModeOnGround) GroundStep();
  if (mode == kModeAirborne) AirStep();
  if (mode == kModeRiding) RidingStep();
  if (mode == kModeHipDrop) HipDropStep();
  UpdateCarrying();
  UpdateBrakeSound();
  pictures.Animate(*this);
}

void Player::UpdateFreeFlight() {
  width = height = kFreeFlightSize;
  float speed = Held(slowButton) ? kFreeFlightSlowSpeed : kFreeFlightSpeed;
  const bool vertical = Held(kButtonUp) || Held(kButtonDown);
  const bool horizontal = Held(kButtonLeft) || Held(kButtonRight);
  // Diagonal flight goes at three quarters per axis, 0.09375 instead of 0.125.
  if (vertical && horizontal) speed *= 0.75f;
  // One screen at the map's origin bounds the flight.
  if (Held(kButtonUp)) {
    bottom += speed;
    if (bottom + height > 15.0f) bottom = 15.0f - height;
  }
  if (Held(kButtonDown)) {
    bottom -= speed;
    if (bottom < 0.0f) bottom = 0.0f;
  }
  if (Held(kButtonRight)) {
    left += speed;
    if (left + width > 20.0f) left = 20.0f - width;
  }
  if (Held(kButtonLeft)) {
    left -= speed;
    if (left < 0.0f) left = 0.0f;
  }
  top = bottom + height;
  right = left + width;
  if (Pressed(shotButton)) ThrowFreeFlightShot();
  if (Pressed(kButtonSwap)) std::swap(shotButton, slowButton);
  // Nothing else counts in free flight, but a fight must not stay
  // invulnerable for its whole length.
  if (invincibility > 0) invincibility -= 1;
}

void Player::ChargePMeter() {
  if (form != kFormBroom || (mode != kModeOnGround && mode != kModeRiding)) return;
  const float speed = mode == kModeOnGround ? vx : rideVx;
  // Charging needs at least run speed in the held direction; when riding, the speed counts
  // relative to the lift.
  if ((speed >= kRunSpeed && Held(kButtonRight)) || (speed <= -kRunSpeed && Held(kButtonLeft)))
    pMeter = std::min(pMeter + kPMeterCharge, kFullPMeter);
  if (pMeter == kFullPMeter && prevPMeter != kFullPMeter) Play(kPGageSound, true);
  if (pMeter < kFullPMeter) Stop(kPGageSound);
}

bool Player::BroomActions() {
  if (state == kStateInAir && Pressed(kButtonJump) && vy < kHoverStartSpeed) {
    state = kStateBroomHover;
    hoverCount = 0;
    // The lift cancels gravity and adds a share of the fall. At vy -0.25 it is 0.3125 × 0.025 +
    // 0.01953125 = 0.02734375, so AirStep's gravity of 0.01953125 leaves a climb of 0.0078125 a
    // frame.
    hoverLift = (0.0625f - vy) * 0.025f + 0.01953125f;
    Play(kPropellerSound, true);
  }
  if (state == kStateBroomHover) {
    hoverCount += 1;
    vy += hoverLift;
    // The hover ends when jump is let go or on its 41st frame.
    if (hoverCount > kHoverFrames || !Held(kButtonJump)) {
      state = kStateInAir;
      Stop(kPropellerSound);
    }
  } else {
    Stop(kPropellerSound);
  }
  if (Pressed(kButtonAction) && mode != kModeHipDrop) {
    attackTimer = kSwingFrames;
    Play("Sound\\BloomAttack.wav");
  }
  if (attackTimer != 0) {
    attackTimer -= 1;
    // The timer starts at 9 and is lowered first, so the swing strikes while it reads 4 down to 1,
    // its fifth to eighth frames.
    attackActive = attackTimer >= 1 && attackTimer <= 4 ? 1 : 0;
    if (attackActive != 0) gGameState->BroomStrike(left, top, right, bottom, facing);
  }
  if (pMeter == kFullPMeter && Pressed(kButtonJump)) {
    mode = kModeAirborne;
    state = kStateBroomFlight;
    flightTimer = kFlightFrames;
    Play("Sound\\FlyStart.wav");
    return true;
  }
  return false;
}

void Player::ThrowOrb() {
  if (gPlayerShotCount >= kOrbShotLimit) return;
  Play("Sound\\OnmyouAttack.wav");
  PlayerShot* shot = new PlayerShot(Held(kButtonUp) ? 1 : 0, facing);
  shot->Init(static_cast<int>(CentreX()), static_cast<int>(bottom));
  shot->player = this;
  gGameState->CurrentArea()->items.push_back(Handle<ItemBase>(shot));
  orbPose = kOrbPoseFrames;
}

void Player::ThrowFreeFlightShot() {
  const bool slow = Held(slowButton);
  Play("Sound\\OnmyouAttack.wav");
  PlayerShot* shot = new PlayerShot(slow ? 1 : 0, facing);
  shot->Place(left, bottom - 1.0f);
  shot->player = this;
  if (!slow) shot->noGravity = 1;
  gGameState->CurrentArea()->items.push_back(Handle<ItemBase>(shot));
}

void Player::UpdateDarkForm() {
  // The timer counts past zero: set to 0, it reads -1 after one frame, and the blackout is first
  // asked for on the next.
  if (darkTimer >= 0) {
    darkTimer -= 1;
    return;
  }
  // The blackout that ends the form waits for a free scene slot; the timer
  // stays run out meanwhile.
  if (!StartSceneIfFree([](const Handle<Controller>& input) { return gActorFactory.makeBlackout(input, 0); })) return;
  darkTimer = 0;
}

void Player::UpdateCarrying() {
  if (!carried) return;
  // While action is held the actor follows. If it dropped its own mark, the handle is let go
  // without the kick.
  if (Held(kButtonAction)) {
    if (carried->carried != 0)
      carried->FollowCarrier(CentreX(), bottom, facing);
    else
      carried.Release();
    return;
  }
  carried->carried = 0;
  // Letting go with up held kicks the actor through PickUp; the handle is released either way.
  if (Held(kButtonUp)) {
    carried->PickUp();
    Play("Sound\\Kick.wav");
  }
  carried.Release();
}

void Player::UpdateBrakeSound() {
  if (state == kStateBraking) {
    // brakeSoundOn keeps the looping sound from being started again on every braking frame; any
    // other state stops it.
    if (brakeSoundOn == 0) Play(kBrakeSound, true);
    brakeSoundOn = 1;
  } else {
    Stop(kBrakeSound);
    brakeSoundOn = 0;
  }
}
