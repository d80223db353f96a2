#pragma once
// The white kedama that Selunai sends out in her fourth band: it flies from
// her to x 3 in half a second, turning, charges half a second and fires a
// flower of 32 lasers, blue and red, round a circle there; two seconds later
// it is gone. Nothing touches it; the player's miss takes it away.
#include "engine/Drawable.h"
#include "stage/Actor.h"

class LaserKedama : public AreaActor {
 public:
  enum Fire : int { kFlyingIn = 0, kCharging = 1, kFiring = 2 };
  static constexpr float kTargetX = 3.0f;

  LaserKedama();

  // Flies in from (x, y); placed at the whole-tile position.
  void Start(float x, float y);
  void Update() override;
  void Draw() override;
  void Reset() override { state = kActorFinished; }

  int fireState = kFlyingIn;
  int counter = 0;
  float startX = 0.0f;
  float startY = 0.0f;

 private:
  Drawable picture;
};
