#pragma once
// What the two lifts share: a 4 x 1 tile platform box with the box of the
// frame before, and the rider protocol that lets the player land on top,
// walk along it and off its ends, and refuses a landing while the player
// touches it from the side or from below.
#include <cstdint>

#include "actors/BoxActor.h"
#include "engine/Drawable.h"

// A rider on top of a box: with place set, (x, y) is put on the box's top
// at offset from its left edge; with place clear, the offset is taken from
// x after the rider has moved.
void CarryOnTop(float boxLeft, float boxTop, float& x, float& y, float& offset, bool place);

// Whether the rider's ride link names the platform.
bool RidesOn(const Player& rider, const Actor& platform);

class Lift : public BoxActor {
 public:
  static constexpr float kWidth = 4.0f;
  static constexpr float kHeight = 1.0f;

  Lift() : BoxActor(kWidth, kHeight) {}

  void CarryRider(float& x, float& y, float& offset, bool place) override {
    CarryOnTop(left, top, x, y, offset, place);
  }

  // The box as it is becomes the box of the frame before.
  void KeepPreviousBox();
  bool Carries(const Player& rider) const;

  float prevLeft = 0.0f;
  float prevTop = 0.0f;
  float prevRight = 0.0f;
  float prevBottom = 0.0f;
  std::uint8_t landingBlocked = 0;

 protected:
  // The rider protocol; true when the player has just landed.
  bool Ride(Player& rider);
  // The box in view pixels.
  void DrawBox(Drawable& picture) const;
};
