#pragma once
// A boss's acid drop in a one-screen arena whose view stays at the map's
// origin: it falls, can be frozen in place, and once frozen can be pulled
// toward a point, slowing as it drifts and spinning with its speed. It dies
// outside the arena (left of x 1, right of x 19, below y 1). Its boss keeps
// it in a list of its own and runs it as the stage runs bullets.
#include "engine/Drawable.h"
#include "stage/Bullet.h"

class BriselAcidBullet : public Bullet {
 public:
  enum Mode : int { kFalling = 0, kFrozen = 1, kAttracted = 2 };

  using Bullet::Bullet;

  // A 1/16 tile box centred on (x, y), still, falling, unturned.
  virtual void Init(float x, float y);
  void Freeze() { mode = kFrozen; }
  // One pull toward (x, y), weaker with the distance's cube.
  void AttractTo(float x, float y);
  void Update() override;
  void Draw() override;

  int mode = kFalling;
  float vx = 0.0f;
  float vy = 0.0f;
  Drawable acid;
  Drawable frozen;
  int spinAngle = 0;
};
