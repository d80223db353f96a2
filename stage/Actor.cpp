/*
 * Holds the actor's camera share and the two box tests against its map and view. It also holds the
 * swept-box side test, which turns two boxes' overlap and speeds into a BlockSide code.
 */
#include "stage/Actor.h"

#include "stage/Block.h"
#include "stage/GameState.h"

Actor::Actor() {
  // Without a running game state the camera stays empty, and IsNearView then treats the view as if
  // it were at (0, 0).
  if (gGameState != nullptr) camera = gGameState->camera;
}

bool Actor::IsInsideArea(float left, float top, float right, float bottom, bool allowAbove) const {
  const float width = static_cast<float>(areaMap->width);
  const float height = static_cast<float>(areaMap->height);
  // Rows count up from the bottom, so the box must reach above row 0 and start below the top. On a
  // map 15 high, a box with bottom 16 passes only with allowAbove.
  return left < width && right > 0.0f && top > 0.0f && (bottom < height || allowAbove);
}

bool Actor::IsNearView(float left, float /*top*/, float right, float bottom, float factor) const {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  // The margins scale with the 20 × 15 view. Factor 1.5 gives m 10 and n 7.5, so x may run from
  // viewX − 10 to viewX + 30.
  const float m = (factor - 1.0f) * 20.0f;
  const float n = (factor - 1.0f) * 15.0f;
  return right >= viewX - m && left <= viewX + 20.0f + m && bottom >= viewY - n && bottom <= viewY + 15.0f + n;
}

int SweptBoxSide(float left, float top, float right, float bottom, float vx, float vy, float otherLeft, float otherTop,
                 float otherRight, float otherBottom, float otherVx, float otherVy) {
  // Touching edges count vertically but not horizontally.
  if (!(right > otherLeft && otherRight > left && top >= otherBottom && otherTop >= bottom)) return kSideNone;
  // The other box's speed is subtracted, so the side is judged from this box's motion relative to
  // it.
  return CrossedSide(left, top, right, bottom, vx - otherVx, vy - otherVy, otherLeft, otherTop, otherRight,
                     otherBottom);
}
