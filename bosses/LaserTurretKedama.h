#pragma once
// The white kedamas that Selunai sets round herself in rings in her turret
// attack: each idles a second, then charges half a second and fires a blue
// laser outward from her (a little to either side, from its own
// generator), over and over, every 150 frames. Nothing touches them: they
// neither harm nor can be hit; her leaving the attack finishes them.
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"
#include "stage/Actor.h"

class LaserTurretKedama : public AreaActor {
 public:
  enum Fire : int { kIdle = 0, kCharging = 1, kFiring = 2 };

  LaserTurretKedama();

  // The whole-tile position, and a generator of its own seeded from it.
  void SetPosition(int column, int row) override;
  // Around the boss's centre (originX, originY), at (placeX, placeY): the
  // centre of its picture and the origin of its lasers.
  void Start(float newOriginX, float newOriginY, float newPlaceX, float newPlaceY);
  void Update() override;
  void Draw() override;
  // After the player's miss: charging again.
  void Reset() override { fireState = kCharging; }

  int fireState = kIdle;
  int counter = 0;
  int outwardAngle = 0;
  float originX = 0.0f;
  float originY = 0.0f;
  float placeX = 0.0f;
  float placeY = 0.0f;
  Handle<MersenneTwister> random;

 private:
  Drawable picture;
};
