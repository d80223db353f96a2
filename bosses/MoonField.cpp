/*
 * The field publishes itself through gMoonField and passes the player's movement on to each pillar
 * pair. MoveOnGround and MoveInAir wrap x onto the track first, the pillars get the first say and
 * the floor at y 4 the last, and Fly runs one frame of everything in a fixed order.
 */
#include "bosses/MoonField.h"

#include <algorithm>

MoonField* gMoonField = nullptr;

namespace {

// The twins lie 12 columns on, at 14, 18 and 22.
constexpr int kFirstColumns[MoonField::kPairs] = {2, 6, 10};
constexpr int kDiveFloor = 2;

}  // namespace

MoonField::MoonField() { gMoonField = this; }

MoonField::~MoonField() {
  if (gMoonField == this) gMoonField = nullptr;
}

void MoonField::Init(const Handle<Controller>& input) {
  player.SetPosition(0.0f, kStartBottom);
  player.input = input;
  player.Freeze();
  for (int i = 0; i < kPairs; ++i) pairs[i].Init(kFirstColumns[i]);
  victory = 0;
}

bool MoonField::MoveOnGround(float& x, float& right, float width, float bottom, float height, float& vx) {
  x = WrapOnTrack(x + vx);
  right = x + width;
  if (static_cast<int>(bottom) == static_cast<int>(kMoonFloor)) {
    for (MoonBoltPair& pair : pairs) pair.PushOut(x, right, width, bottom, height, vx);
    return true;
  }
  bool held = false;
  // PushOut is called before the || so every pair pushes the player even after one already holds
  // it.
  for (MoonBoltPair& pair : pairs) held = !pair.PushOut(x, right, width, bottom, height, vx) || held;
  return held;
}

bool MoonField::MoveInAir(float& x, float& top, float& right, float& bottom, float width, float height, float& vx,
                          float& vy) {
  x = WrapOnTrack(x + vx);
  right = x + width;
  bottom += vy;
  top = bottom + height;
  for (MoonBoltPair& pair : pairs)
    if (pair.Land(x, top, right, bottom, width, height, vx, vy)) return true;
  // A bottom still at or above the floor means the player is still in the air.
  if (bottom >= kMoonFloor) return false;
  bottom = kMoonFloor;
  top = height + kMoonFloor;
  vy = 0.0f;
  return true;
}

int MoonField::Dive(float& x, float& top, float& right, float& bottom, float height, float& vy) {
  bottom += vy;
  for (MoonBoltPair& pair : pairs) pair.Press(x, right, bottom);
  if (bottom < kMoonFloor) {
    bottom = kMoonFloor;
    return kDiveFloor;
  }
  top = bottom + height;
  return 0;
}

bool MoonField::Fly() {
  player.Update();
  UpdateBolts();
  boss.Update();
  for (const MoonBoltPair& pair : pairs) pair.StrikeBoss(boss);
  bool hit = false;
  for (const Handle<WindBullet>& gust : wind) {
    gust->Update();
    // The gust's test comes before the || so every gust is tested even after one has hit.
    hit = gust->HitsPlayer(player) || hit;
  }
  // Spent gusts are removed only after the loop, so the vector is not changed while it is being
  // iterated.
  wind.erase(std::remove_if(wind.begin(), wind.end(), [](const Handle<WindBullet>& gust) { return gust->dead != 0; }),
             wind.end());
  return boss.TouchesPlayer(player) || hit;
}

void MoonField::UpdateBolts() {
  for (MoonBoltPair& pair : pairs) pair.Update();
}

void MoonField::DrawBolts(const Transform2D& world) {
  for (MoonBoltPair& pair : pairs) pair.Draw(world);
}
