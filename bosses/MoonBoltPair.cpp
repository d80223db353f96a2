/*
 * Each call visits both pillars in turn. A swap starts only while the twin sits at step 0, so a
 * swap under way is never restarted, and the pushing helpers move the player's box and zero its
 * horizontal speed in place.
 */
#include "bosses/MoonBoltPair.h"

#include "bosses/MoonTrack.h"
#include "bosses/OviBoss.h"
#include "stage/Block.h"

namespace {

// The player put beside the pillar on the side it ran into; false when the
// side was no side.
bool PushAside(const MoonBolt& bolt, int side, float& x, float& right, float width, float& vx) {
  // The box ran into the pillar's left face: its right edge goes to the pillar's column.
  if (side == kSideLeft) {
    vx = 0.0f;
    right = static_cast<float>(bolt.column);
    x = right - width;
    return true;
  }
  if (side == kSideRight) {
    vx = 0.0f;
    x = static_cast<float>(bolt.column + 1);
    right = x + width;
    return true;
  }
  return false;
}

}  // namespace

void MoonBoltPair::Init(int column) {
  bolts[0].Init(column, true);
  bolts[1].Init(column + kTwinDistance, false);
}

void MoonBoltPair::Press(float left, float right, float bottom) {
  // Only a box whose bottom has come down to y 5, the top of a raised pillar, or lower can press.
  if (bottom > static_cast<float>(MoonBolt::kRow + 1)) return;
  for (int i = 0; i < 2; ++i) {
    MoonBolt& pressed = bolts[i];
    MoonBolt& twin = bolts[1 - i];
    if (!pressed.Spans(left, right) || twin.heightStep != 0) continue;
    if (pressed.state == MoonBolt::kRaised) pressed.state = MoonBolt::kSinking;
    // The twin is set rising whenever the span covers the pressed pillar and the twin is at step
    // 0, whatever the pressed pillar's state.
    twin.state = MoonBolt::kRaising;
  }
}

void MoonBoltPair::StrikeBoss(OviBoss& boss) const {
  // This runs on each frame of a rise; Hit ignores calls while Ovi is hurt, which lasts 180
  // frames, so one five-frame rise counts once.
  for (const MoonBolt& bolt : bolts)
    if (bolt.state == MoonBolt::kRaising && bolt.Spans(boss.box.left, boss.box.right)) boss.Hit();
}

bool MoonBoltPair::PushOut(float& x, float& right, float width, float bottom, float height, float& vx) {
  // The bottom is truncated: anything from 4 up to just under 5 counts as the floor.
  if (static_cast<int>(bottom) == static_cast<int>(kMoonFloor)) {
    for (const MoonBolt& bolt : bolts)
      PushAside(bolt, bolt.HitSide(x, bottom + height, right, bottom, vx, 0.0f), x, right, width, vx);
    return false;
  }
  for (const MoonBolt& bolt : bolts)
    if (bolt.Spans(x, right) && bolt.heightStep != 0) return false;
  return true;
}

bool MoonBoltPair::Land(float& x, float& top, float& right, float& bottom, float width, float height, float& vx,
                        float& vy) {
  for (const MoonBolt& bolt : bolts) {
    const int side = bolt.HitSide(x, top, right, bottom, vx, vy);
    if (PushAside(bolt, side, x, right, width, vx)) continue;
    if (side == kSideTop) {
      vy = 0.0f;
      bottom = static_cast<float>(bolt.row + 1);
      top = bottom + height;
      return true;
    }
  }
  return false;
}

void MoonBoltPair::Update() {
  for (MoonBolt& bolt : bolts) bolt.Update();
}

void MoonBoltPair::Draw(const Transform2D& world) {
  for (MoonBolt& bolt : bolts) bolt.Draw(world);
}
