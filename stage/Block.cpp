#include "stage/Block.h"

#include "stage/GameState.h"

int Block::HitSide(float left, float top, float right, float bottom, float vx, float vy) const {
  const float cellLeft = static_cast<float>(column);
  const float cellRight = static_cast<float>(column + 1);
  const float cellBottom = static_cast<float>(row);
  const float cellTop = static_cast<float>(row + 1);
  if (right <= cellLeft || cellRight <= left || top <= cellBottom || cellTop <= bottom) return kSideNone;
  if (vx == 0.0f) {
    if (vy > 0.0f) return kSideBottom;
    return vy < 0.0f ? kSideTop : kSideUndecided;
  }
  if (vy == 0.0f) return vx > 0.0f ? kSideLeft : kSideRight;
  // The edge crossed last is the one hit: compare the depth past each edge of
  // the leading corner with the speed along the other axis.
  if (vx > 0.0f) {
    if (vy > 0.0f) return (right - cellLeft) * vy - (top - cellBottom) * vx > 0.0f ? kSideBottom : kSideLeft;
    return (right - cellLeft) * vy - (bottom - cellTop) * vx > 0.0f ? kSideLeft : kSideTop;
  }
  if (vy > 0.0f) return (left - cellRight) * vy - (top - cellBottom) * vx > 0.0f ? kSideRight : kSideBottom;
  return (left - cellRight) * vy - (bottom - cellTop) * vx > 0.0f ? kSideTop : kSideRight;
}

std::uint32_t Block::SideMask(float left, float top, float right, float bottom, float vx, float vy) const {
  if (solidity == 0) return 0;
  int side = HitSide(left, top, right, bottom, vx, vy);
  if (solidity == 2)
    // Actors land on a one-way floor unless they have already sunk into it.
    return side == kSideTop && bottom >= static_cast<float>(row) - 0.75f ? kBlockedBelow : 0;
  if (side == kSideNone) return 0;
  if (side == kSideUndecided) return kBlockedUndecided;
  return 1u << (4 - side);
}

int Block::CollideDanger(float left, float top, float right, float bottom, float vx, float vy) const {
  int side = HitSide(left, top, right, bottom, vx, vy);
  if (side >= kSideLeft && side <= kSideBottom && (dangerSides & (1 << (side - 1))) != 0 && gGameState != nullptr)
    gGameState->deathFlag = 1;
  return side;
}

int OneWayBlock::Collide(float left, float top, float right, float bottom, float vx, float vy) {
  untouched = 0;
  if (passThrough != 0) return kSideNone;
  int side = HitSide(left, top, right, bottom, vx, vy);
  if (side == kSideTop) return kSideTop;
  passThrough = 1;
  return kSideNone;
}

void OneWayBlock::Update() {
  if (untouched != 0) passThrough = 0;
  untouched = 1;
}
