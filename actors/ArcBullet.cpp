#include "actors/ArcBullet.h"

void ArcBullet::SetVelocity(float x, float y, int angle, float fall) {
  SetVelocityRotated(x, y, angle);
  gravity = fall;
}

void ArcBullet::Update() {
  vy += gravity;
  Move();
  if (bottom < -1.0f) dead = 1;
  frameCounter += 1;
}

void ArcBullet::Draw() {
  if (spin != 0) {
    DrawAt(spinStep * frameCounter + heading, 0);
    return;
  }
  DrawAt(heading, 0);
  DrawAt(heading, 1);
}
