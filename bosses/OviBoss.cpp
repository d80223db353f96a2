#include "bosses/OviBoss.h"

#include <string>

#include "bosses/BossSetUp.h"
#include "bosses/FlyingPlayer.h"
#include "bosses/MoonField.h"
#include "bosses/WindBullet.h"
#include "engine/Color.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"

namespace {

constexpr float kWindTopSpeed = 0.5f;
constexpr float kRiseSpeed = 0.25f;
constexpr int kLookFrames = 30;        // each look one way while waiting
constexpr int kLookAboutFrames = 180;  // then he keeps the last way
constexpr int kWalkFrameUpdates = 8;
constexpr std::uint32_t kHurtColour = 0xFFFF0000;

// The hue of a hurt frame's corner colour turned by degrees.
std::uint32_t HurtColour(float degrees) {
  Color colour(kHurtColour);
  colour.RotateHue(degrees);
  return colour.argb;
}

}  // namespace

OviBoss::OviBoss() {
  for (int i = 0; i < 2; ++i)
    frames.frames[i].SetTexture(gTextureManager->Get("Img\\boss\\ovi\\ovi" + std::to_string(i + 1) + ".png"), 0, 0);
  Reset();
}

void OviBoss::Update() {
  counter += 1;
  switch (state) {
    case kWaiting: Wait(); break;
    case kWalking: Walk(); break;
    case kHurt:
      if (counter == kHurtFrames) {
        counter = 0;
        state = kWaiting;
      }
      break;
    case kBlowing: Blow(); break;
    default:
      box.bottom += kRiseSpeed;
      box.top = box.bottom + height;
      break;
  }
  if (state == kWaiting) LookAbout();
  if (counter % kWalkFrameUpdates == 0) frame = 1 - frame;
}

void OviBoss::Wait() {
  if (counter != kDecisionFrame) return;
  counter = 0;
  if (!random) random = MakeBossRandom();
  if (windFlag != 0 || random->NextInt(2, 0) == 0) {
    state = kWalking;
    windFlag = 0;
    walkFrames = static_cast<int>(random->NextInt(180, 0)) + 180;
    forward = random->NextInt(1, 0) == 0 ? 1 : 0;
  } else {
    state = kBlowing;
    windFlag = 1;
  }
}

void OviBoss::Walk() {
  walkFrames -= 1;
  if (walkFrames < 0) {
    counter = 0;
    state = kWaiting;
    return;
  }
  box.left = WrapOnTrack(box.left + (forward != 0 ? walkSpeed : -walkSpeed));
  box.right = box.left + width;
}

void OviBoss::Blow() {
  const int row = random->NextInt(1, 0) == 0 ? 4 : 5;
  gSoundManager->Play("Sound\\tengureppuu1.wav", 0, 0, false);
  for (const bool way : {forward != 0, forward == 0}) {
    Handle<WindBullet> gust(new WindBullet);
    gust->Init(box.left, row, 0.0f, kWindTopSpeed, way);
    gMoonField->wind.push_back(gust);
  }
  state = random->NextInt(3, 0) != 0 ? kWalking : kWaiting;
}

// While he waits he turns one way and the other every 30 frames, facing
// forward first, and keeps the last way after 180 frames. The way he faces
// is the way a walk resumed by a wind attack goes, so it is decided in the
// update, not in the draw, which skipped frames would leave out.
void OviBoss::LookAbout() {
  if (counter > kLookAboutFrames) return;
  const int look = counter <= 0 ? 0 : (counter - 1) / kLookFrames;
  forward = look % 2 == 0 ? 1 : 0;
}

void OviBoss::Hit() {
  if (state == kHurt) return;
  hitsLeft -= 1;
  counter = 0;
  if (hitsLeft == 0) {
    gMoonField->victory = 1;
    state = kDefeated;
    return;
  }
  state = kHurt;
  walkSpeed *= 1.5f;
}

void OviBoss::Reset() {
  box.left = kHomeX;
  box.bottom = kMoonFloor;
  box.right = box.left + width;
  box.top = box.bottom + height;
  state = kWaiting;
  counter = 0;
  windFlag = 0;
  LookAbout();  // the retry's fade draws him before his next update
}

bool OviBoss::TouchesPlayer(const FlyingPlayer& player) const { return TrackBoxesOverlap(box, player.box); }

void OviBoss::Draw(const Transform2D& world) {
  const float y = kScreenCentreY + 32.0f * box.bottom;
  Sprite quad(forward != 0 ? 352.0f : 288.0f, y + 64.0f, forward != 0 ? 288.0f : 352.0f, y);
  if (state == kHurt) {
    const float e = gSinTable->Cos(counter * kFullTurn / 15 % kFullTurn) * 0.125f;
    quad.Scaled(quad, 1.0f + e, 1.0f - e, true);
    const float turn = 3.0f * static_cast<float>(counter);
    const std::uint32_t top = HurtColour(turn);
    const std::uint32_t bottom = HurtColour(turn + 6.0f);
    quad.SetColors(top, top, bottom, bottom);
    const int hop = 64 - (counter - 8) * (counter - 8);
    if (hop > 0) quad.Translated(quad, 0.0f, static_cast<float>(hop), true);
  }
  PlaceOnMoon(quad, TrackTurn(box.left), world);
  frames.frames[state == kWalking ? frame : 0].Draw(quad, 0, 0);
}
