#include "tests/bosses/BotForesight.h"

#include <algorithm>
#include <cmath>

#include "actors/ArcBullet.h"
#include "actors/ImageBullet.h"
#include "stage/Player.h"
#include "tests/stage/ScriptedPad.h"

Rect StandingBox(float left, float bottom) { return {left, bottom + kStandingHeight, left + kBodyWidth, bottom}; }

BulletForesight::BulletForesight(AreaMap& map) {
  map.bullets.ForEach([this](Bullet& bullet) {
    const auto* moving = dynamic_cast<const ImageBullet*>(&bullet);
    if (moving == nullptr || bullet.dead != 0) return;
    const auto* arc = dynamic_cast<const ArcBullet*>(&bullet);
    tracks_.push_back({bullet.left, bullet.bottom, bullet.width, bullet.height, moving->vx, moving->vy,
                       arc != nullptr ? arc->gravity : 0.0f, 0});
  });
}

void BulletForesight::Add(float x, float y, float width, float height, float vx, float vy, float gravity, int fired) {
  tracks_.push_back({x - width * 0.5f, y - height * 0.5f, width, height, vx, vy, gravity, fired});
}

bool BulletForesight::Hits(const Rect& box, int u) const {
  for (const Track& t : tracks_) {
    const int moves = t.fired == 0 ? u : u - t.fired + 1;
    if (moves <= 0) continue;
    // After n moves under gravity g: vy grew by g each time before moving.
    const float n = static_cast<float>(moves);
    const float left = t.left + t.vx * n;
    const float bottom = t.bottom + t.vy * n + t.gravity * n * (n + 1.0f) * 0.5f;
    if (Overlap(box, {left, bottom + t.height, left + t.width, bottom})) return true;
  }
  return false;
}

float WalkStep(float vx, int direction) {
  constexpr float kAcceleration = 1.0f / 64.0f;
  constexpr float kTurning = 9.0f / 512.0f;
  constexpr float kFriction = 3.0f / 256.0f;
  if (direction > 0) return vx > 0.0f ? std::min(vx + kAcceleration, kRunSpeed) : vx + kTurning;
  if (direction < 0) return vx < 0.0f ? std::max(vx - kAcceleration, -kRunSpeed) : vx - kTurning;
  if (vx > 0.0f) return std::max(vx - kFriction, 0.0f);
  return std::min(vx + kFriction, 0.0f);
}

int WalkFrames(float distance) { return static_cast<int>(std::fabs(distance) / kRunSpeed) + 24; }

int WalkDirection(float position, float vx, float target) {
  constexpr float kFriction = 3.0f / 256.0f;
  const float ahead = target - position;
  if (std::fabs(ahead) < 0.0625f) return 0;
  const float stopping = vx * vx / (2.0f * kFriction);
  if ((ahead > 0.0f) == (vx > 0.0f) && stopping >= std::fabs(ahead)) return 0;
  return ahead > 0.0f ? 1 : -1;
}

PadFrame WalkButtons(float position, float vx, float target) {
  const int direction = WalkDirection(position, vx, target);
  return direction == 0 ? 0 : Buttons({direction > 0 ? kButtonRight : kButtonLeft});
}
