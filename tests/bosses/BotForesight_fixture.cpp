/*
 * Foresees, for the boss bots, where bullets will be and how Kelvra walks. BulletForesight keeps
 * one track per bullet, taken either from the map's live moving bullets or added for shots yet to
 * fire. Hits computes each track's position after u updates in closed form. WalkStep repeats one
 * update of ground speed, and WalkButtons and WalkDirection reuse Steer with a sixteenth-tile
 * stop.
 */
#include "tests/bosses/BotForesight.h"

#include <algorithm>
#include <cmath>

#include "actors/ArcBullet.h"
#include "actors/ImageBullet.h"
#include "stage/Player.h"
#include "tests/stage/ScriptedPad.h"

// Box fields run left, top, right, bottom; the top is the bottom plus the standing height.
Box StandingBox(float left, float bottom) { return {left, bottom + kStandingHeight, left + kBodyWidth, bottom}; }

BulletForesight::BulletForesight(AreaMap& map) {
  map.bullets.ForEach([this](Bullet& bullet) {
    const auto* moving = dynamic_cast<const ImageBullet*>(&bullet);
    // Only live ImageBullets are tracked; a moving bullet that is not an ArcBullet gets zero
    // gravity.
    if (moving == nullptr || bullet.dead != 0) return;
    const auto* arc = dynamic_cast<const ArcBullet*>(&bullet);
    tracks_.push_back({bullet.left, bullet.bottom, bullet.width, bullet.height, moving->vx, moving->vy,
                       arc != nullptr ? arc->gravity : 0.0f, 0});
  });
}

void BulletForesight::Add(float x, float y, float width, float height, float vx, float vy, float gravity, int fired) {
  // The centre given is turned into the left and bottom edges the tracks store.
  tracks_.push_back({x - width * 0.5f, y - height * 0.5f, width, height, vx, vy, gravity, fired});
}

bool BulletForesight::Hits(const Box& box, int u) const {
  for (const Track& t : tracks_) {
    // A bullet fired in update f moves in that same update, so by update u it has moved u - f + 1
    // times. For example, fired 3 and u 5 gives 3 moves; updates before firing are skipped.
    const int moves = t.fired == 0 ? u : u - t.fired + 1;
    if (moves <= 0) continue;
    // After n moves under gravity g: vy grew by g each time before moving.
    const float n = static_cast<float>(moves);
    const float left = t.left + t.vx * n;
    // Gravity is added to vy before each move, so move k uses vy + k·g, and n moves add
    // g·n(n+1)/2. For example, n = 2 adds 3g.
    const float bottom = t.bottom + t.vy * n + t.gravity * n * (n + 1.0f) * 0.5f;
    if (Overlap(box, {left, bottom + t.height, left + t.width, bottom})) return true;
  }
  return false;
}

float WalkStep(float vx, int direction) {
  // Holding the way she already moves accelerates her up to run speed; from a stand or against her
  // motion, the turning step applies instead.
  if (direction > 0) return vx > 0.0f ? std::min(vx + kKelvraWalking, kRunSpeed) : vx + kKelvraTurning;
  if (direction < 0) return vx < 0.0f ? std::max(vx - kKelvraWalking, -kRunSpeed) : vx - kKelvraTurning;
  if (vx > 0.0f) return std::max(vx - kKelvraFriction, 0.0f);
  return std::min(vx + kKelvraFriction, 0.0f);
}

// Distance over run speed, truncated, plus 24 updates of slack for starting and stopping.
int WalkFrames(float distance) { return static_cast<int>(std::fabs(distance) / kRunSpeed) + 24; }

PadFrame WalkButtons(float position, float vx, float target) {
  return Steer(position, vx, target, false, 1.0f / 16.0f);
}

int WalkDirection(float position, float vx, float target) {
  const PadFrame held = WalkButtons(position, vx, target);
  if (held == 0) return 0;
  // Any held state other than exactly right counts as left.
  return held == Buttons({kButtonRight}) ? 1 : -1;
}
