/*
 * Moves a boss's acid drop by its mode. Falling, it gains 1/512 tile a frame of downward speed
 * with no sideways drift. Frozen, it holds still. Attracted, each AttractTo adds a pull, while
 * Update shrinks the speed by 1/256 a frame and turns the spin with it. In every mode it dies once
 * its box leaves the arena.
 */
#include "actors/BriselAcidBullet.h"

#include <cmath>

#include "engine/Sprite.h"

namespace {

constexpr float kSize = 1.0f / 16.0f;
constexpr float kFallStep = 1.0f / 512.0f;
constexpr float kDrift = 255.0f / 256.0f;
constexpr float kArenaLeft = 1.0f;
constexpr float kArenaRight = 19.0f;
constexpr float kArenaBottom = 1.0f;

}  // namespace

void BriselAcidBullet::Init(float x, float y) {
  SetBox(x, y, kSize, kSize);
  vx = vy = 0.0f;
  BindImage(acid, "acid.png");
  BindImage(frozen, "acidFreeze.png");
  spinAngle = 0;
  mode = kFalling;
}

void BriselAcidBullet::AttractTo(float x, float y) {
  mode = kAttracted;
  const float dx = x - left;
  const float dy = y - bottom;
  const float r = std::sqrt(dx * dx + dy * dy);
  // The pull divides by r cubed plus 2, so it stays finite on the point itself. At r 0 each axis
  // gains d/64, and at r 2 it gains d/320.
  const float k = r * r * r + 2.0f;
  vx += dx / 32.0f / k;
  vy += dy / 32.0f / k;
}

void BriselAcidBullet::Update() {
  switch (mode) {
    case kFalling:
      vx = 0.0f;
      vy -= kFallStep;
      break;
    case kFrozen: vx = vy = 0.0f; break;
    case kAttracted:
      vx *= kDrift;
      vy *= kDrift;
      // The spin follows the sideways speed alone: 1/64 tile a frame adds 16 to the angle.
      spinAngle += static_cast<int>(vx * 1024.0f);
      break;
    default: break;
  }
  MoveBy(vx, vy);
  if (left < kArenaLeft || right > kArenaRight || bottom < kArenaBottom) dead = 1;
}

void BriselAcidBullet::Draw() {
  const float x = CentreX() * 32.0f;
  const float y = CentreY() * 32.0f;
  Sprite sprite;
  sprite.SetRect(x + 16.0f, y + 16.0f, x - 16.0f, y - 16.0f);  // mirrored
  if (mode == kFalling) {
    acid.Draw(sprite, 0, 0);
    return;
  }
  // The spin turns only the frozen picture; a falling drop is drawn unturned.
  sprite.Rotated(sprite, -spinAngle, true);
  frozen.Draw(sprite, 0, 0);
}
