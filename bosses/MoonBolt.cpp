/*
 * A pillar's height step runs from 0 to 5. Update moves a sinking or rising pillar one step a
 * frame and turns its frame, Draw lifts its quad by that step at its column's place on the moon,
 * and HitSide tests a box only against a fully raised pillar.
 */
#include "bosses/MoonBolt.h"

#include <string>

#include "bosses/MoonTrack.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"
#include "stage/Block.h"

namespace {

constexpr int kFrames = 4;
constexpr float kStepPixels = 6.4f;

}  // namespace

MoonBolt::MoonBolt() {
  for (int i = 0; i < kFrames; ++i)
    frames.frames[i].SetTexture(gTextureManager->Get("Img/Field/bolt" + std::to_string(i + 1) + ".png"), 1, 0);
}

void MoonBolt::Init(int newColumn, bool raised) {
  column = newColumn;
  row = kRow;
  state = raised ? kRaised : kLowered;
  heightStep = raised ? kTopStep : 0;
}

void MoonBolt::Update() {
  if (state == kSinking) {
    heightStep -= 1;
    frame = (frame + 1) % kFrames;
    if (heightStep == 0) state = kLowered;
  } else if (state == kRaising) {
    heightStep += 1;
    // Adding kFrames - 1 before the modulo steps the frame back without going negative: from 0 it
    // gives 3.
    frame = (frame + kFrames - 1) % kFrames;
    if (heightStep == kTopStep) state = kRaised;
  }
}

void MoonBolt::Draw(const Transform2D& world) {
  const float rise = kStepPixels * static_cast<float>(heightStep);
  Sprite quad(304.0f, 369.0f + rise, 336.0f, 337.0f + rise);
  // The product comes first in integers: column 6 gives 6 × -4096 / 24 = -1024, a quarter turn.
  PlaceOnMoon(quad, column * -kFullTurn / 24, world);
  frames.frames[frame].Draw(quad, 0, 0);
}

int MoonBolt::HitSide(float left, float top, float right, float bottom, float vx, float vy) const {
  if (state != kRaised) return kSideNone;
  const float cellLeft = static_cast<float>(column);
  const float cellRight = static_cast<float>(column + 1);
  const float cellBottom = static_cast<float>(row);
  const float cellTop = static_cast<float>(row + 1);
  if (right < cellLeft || cellRight < left || top < cellBottom || cellTop < bottom) return kSideNone;
  return CrossedSide(left, top, right, bottom, vx, vy, cellLeft, cellTop, cellRight, cellBottom);
}
