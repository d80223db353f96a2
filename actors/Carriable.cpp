/*
 * Provides the bodies shared by carriable actors, working on fields the caller passes by
 * reference. ThrowUp starts a throw. FollowCarrier keeps the box beside the carrier each frame and
 * turns the move into speed. Interact walks the area's actors to bounce off, or fell, what the box
 * meets.
 */
#include "actors/Carriable.h"

#include "actors/Kedama.h"
#include "stage/GameState.h"

void CarriableThrowUp(int& mode, float& vy) {
  mode = kCarriableThrown;
  vy = 0.5f;
}

void CarriableFollowCarrier(int state, float centreX, float carrierBottom, std::uint8_t facing, float width,
                            float height, float& left, float& top, float& right, float& bottom, float& vx, float& vy) {
  if (state != kActorActive) return;
  const float previousLeft = left;
  const float previousBottom = bottom;
  bottom = carrierBottom + 0.5f;
  top = bottom + height;
  // Facing right puts the box's left edge at the carrier's centre; facing left puts its right edge
  // there.
  left = facing != 0 ? centreX : centreX - width;
  right = left + width;
  // The speed is how far the carrier moved the box: left 3 to 3.25 gives vx 0.25.
  vx = left - previousLeft;
  vy = bottom - previousBottom;
}

void CarriableInteract(Actor& self, int mode, bool bounce, float left, float top, float right, float bottom,
                       float& vx) {
  if (self.state != kActorActive) return;
  const float centre = (left + right) * 0.5f;
  bool done = false;
  self.areaMap->actors.ForEach([&](Actor& other) {
    float otherCentre, otherLeft, otherRight, otherTop, otherBottom;
    // ForEach keeps walking, so done skips every body after the first felling.
    if (done || &other == &self || !other.GetBody(otherCentre, otherLeft, otherRight, otherTop, otherBottom)) return;
    if (!BodiesOverlap(left, top, right, bottom, otherLeft, otherTop, otherRight, otherBottom)) return;
    if (bounce) TurnFromBody(centre, otherCentre, vx);
    if (mode != kCarriableThrown && self.carried == 0) return;
    // Each defeat gets 1 when the other body lies to its left, and equal lefts give 0 to both. If
    // the other refuses the defeat, self goes on unharmed.
    if (!other.Defeat(otherLeft > left ? 1 : 0)) return;
    self.Defeat(otherLeft < left ? 1 : 0);
    self.carried = 0;
    gGameState->score += 100;
    done = true;
  });
}
