/*
 * Works out collisions against one cell. CrossedSide decides which edge of a box a moving box came
 * through, and HitSide applies it to the block's unit cell. SideMask, CollideDanger and the
 * one-way block build their answers from HitSide. y grows upward here: a cell spans row to row +
 * 1, with its top above its bottom.
 */
#include "stage/Block.h"

#include "stage/GameState.h"

int CrossedSide(float left, float top, float right, float bottom, float dx, float dy, float otherLeft, float otherTop,
                float otherRight, float otherBottom) {
  // Purely vertical or purely horizontal motion gives the side directly; no motion at all is
  // undecided.
  if (dx == 0.0f) {
    if (dy > 0.0f) return kSideBottom;
    return dy < 0.0f ? kSideTop : kSideUndecided;
  }
  if (dy == 0.0f) return dx > 0.0f ? kSideLeft : kSideRight;
  // The edge crossed last is the one hit: compare the depth past each edge of
  // the leading corner with the speed along the other axis.
  if (dx > 0.0f) {
    // The expression compares the depth past each edge divided by the speed along that axis; the
    // larger quotient was crossed earlier. Example: 2 past the left edge, 1 past the bottom edge,
    // speed (1, 1) gives 2 - 1 > 0, so the bottom is the side hit. A tie picks the second side.
    if (dy > 0.0f) return (right - otherLeft) * dy - (top - otherBottom) * dx > 0.0f ? kSideBottom : kSideLeft;
    return (right - otherLeft) * dy - (bottom - otherTop) * dx > 0.0f ? kSideLeft : kSideTop;
  }
  if (dy > 0.0f) return (left - otherRight) * dy - (top - otherBottom) * dx > 0.0f ? kSideRight : kSideBottom;
  return (left - otherRight) * dy - (bottom - otherTop) * dx > 0.0f ? kSideTop : kSideRight;
}

int Block::HitSide(float left, float top, float right, float bottom, float vx, float vy) const {
  const float cellLeft = static_cast<float>(column);
  const float cellRight = static_cast<float>(column + 1);
  const float cellBottom = static_cast<float>(row);
  const float cellTop = static_cast<float>(row + 1);
  // Edges that only touch (right == cellLeft) count as no overlap.
  if (right <= cellLeft || cellRight <= left || top <= cellBottom || cellTop <= bottom) return kSideNone;
  return CrossedSide(left, top, right, bottom, vx, vy, cellLeft, cellTop, cellRight, cellBottom);
}

std::uint32_t Block::SideMask(float left, float top, float right, float bottom, float vx, float vy) const {
  if (solidity == 0) return 0;
  int side = HitSide(left, top, right, bottom, vx, vy);
  if (solidity == 2)
    // Actors land on a one-way floor unless they have already sunk into it.
    return side == kSideTop && bottom >= static_cast<float>(row) - 0.75f ? kBlockedBelow : 0;
  if (side == kSideNone) return 0;
  if (side == kSideUndecided) return kBlockedUndecided;
  // Sides 1 to 4 become bits 8, 4, 2 and 1. Hitting the left side (1) gives kBlockedRight (8), and
  // landing (2) gives kBlockedBelow (4).
  return 1u << (4 - side);
}

int Block::CollideDanger(float left, float top, float right, float bottom, float vx, float vy) const {
  int side = HitSide(left, top, right, bottom, vx, vy);
  // Sides 1 to 4 test dangerSides bits 1, 2, 4 and 8 (kDangerLeft to kDangerBottom). An undecided
  // side never sets the flag.
  if (side >= kSideLeft && side <= kSideBottom && (dangerSides & (1 << (side - 1))) != 0 && gGameState != nullptr)
    gGameState->deathFlag = 1;
  return side;
}

int OneWayBlock::Collide(float left, float top, float right, float bottom, float vx, float vy) {
  // Every call counts as a touch, whether or not the boxes overlap. passThrough therefore lasts
  // until an Update follows a frame with no Collide call.
  untouched = 0;
  if (passThrough != 0) return kSideNone;
  int side = HitSide(left, top, right, bottom, vx, vy);
  if (side == kSideTop) return kSideTop;
  // Any overlap other than a landing, and also no overlap at all, starts pass-through; later calls
  // then return kSideNone.
  passThrough = 1;
  return kSideNone;
}

void OneWayBlock::Update() {
  if (untouched != 0) passThrough = 0;
  untouched = 1;
}
