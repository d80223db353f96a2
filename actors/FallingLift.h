#pragma once
// A lift that rests centred on the left edge of its cell until the player
// lands on it, then falls (faster each frame) with its rider; once its top
// is 2 tiles below the map it is gone, and it comes back at its place when
// that place is no longer near the view.
#include "actors/Lift.h"
#include "engine/Drawable.h"

class FallingLift : public Lift {
 public:
  enum State : int { kResting = 0, kFalling = 1, kGone = 2 };
  static constexpr float kFallStep = 1.0f / 256.0f;
  static constexpr float kGoneBelow = -2.0f;
  static constexpr float kReturnViewFactor = 1.5f;

  FallingLift();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  void Reset() override;

  float fallSpeed = 0.0f;
  Drawable picture;

 private:
  void PlaceHome();
};
