/*
 * Implements the lifts' rider protocol. Ride lands the player on the top and gives it the ride
 * link, and lets it walk off either end carrying the lift's last motion. A side or bottom contact
 * sets landingBlocked, which refuses a landing until a frame with no contact. KeepPreviousBox
 * supplies the motion both steps rely on.
 */
#include "actors/Lift.h"

#include "engine/Sprite.h"
#include "stage/Block.h"
#include "stage/Player.h"

void CarryOnTop(float boxLeft, float boxTop, float& x, float& y, float& offset, bool place) {
  if (place) {
    x = boxLeft + offset;
    y = boxTop;
  } else {
    offset = x - boxLeft;
  }
}

void Lift::KeepPreviousBox() {
  prevLeft = left;
  prevTop = top;
  prevRight = right;
  prevBottom = bottom;
}

bool RidesOn(const Player& rider, const Actor& platform) {
  Handle<Actor> ridden;
  // The ride link is weak; it is made strong only to compare with this platform.
  ridden.AssignFromWeak(rider.ride);
  return ridden.Get() == &platform;
}

bool Lift::Carries(const Player& rider) const { return RidesOn(rider, *this); }

bool Lift::Ride(Player& rider) {
  if (Carries(rider)) {
    // Off once the rider's offset leaves the span from minus its own width to the lift's width;
    // e.g. a rider 1 wide on this 4-wide lift is off below -1 or past 4.
    if (rider.rideOffsetX > width || rider.rideOffsetX + rider.width < 0.0f) {
      // Walked off an end: the player keeps the lift's motion.
      rider.ride.Release();
      rider.mode = kModeAirborne;
      rider.state = kStateInAir;
      // The lift's motion since the last frame plus the rider's own speed.
      rider.vx = left - prevLeft + rider.rideVx;
      rider.vy = top - prevTop + rider.rideVy;
    }
    return false;
  }
  const int side =
      SweptBoxSide(rider.left, rider.top, rider.right, rider.bottom, rider.left - rider.prevLeft,
                   rider.bottom - rider.prevBottom, left, top, right, bottom, left - prevLeft, bottom - prevBottom);
  if (side == kSideNone) {
    landingBlocked = 0;
    return false;
  }
  if (side != kSideTop) {
    landingBlocked = 1;
    return false;
  }
  // After a side or bottom contact, a top contact in a later frame is refused until a frame with
  // no contact clears the flag.
  if (landingBlocked != 0) return false;
  rider.ride.Assign(self);
  rider.mode = kModeRiding;
  // Keeps the rider's own speed relative to the lift.
  rider.rideVx = rider.vx - (left - prevLeft);
  rider.rideVy = 0.0f;
  rider.rideOffsetX = rider.left - left;
  rider.rideOffsetY = 0.0f;
  return true;
}

void Lift::DrawBox(Drawable& picture) const {
  const float cx = camera ? camera->viewX : 0.0f;
  const float cy = camera ? camera->viewY : 0.0f;
  Sprite sprite;
  sprite.SetRect((left - cx) * 32.0f, (top - cy) * 32.0f, (right - cx) * 32.0f, (bottom - cy) * 32.0f);
  picture.Draw(sprite, 0, 0);
}
