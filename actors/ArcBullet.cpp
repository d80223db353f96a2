/*
 * Drives a bullet thrown in an arc: SetVelocity gives the launch and the fall, Update adds that
 * fall to vy before each Move, and Draw picks the spin or the double picture.
 */
#include "actors/ArcBullet.h"

void ArcBullet::SetVelocity(float x, float y, int angle, float fall) {
  SetVelocityRotated(x, y, angle);
  gravity = fall;
}

void ArcBullet::SetSpinningBall(float centreX, float centreY) {
  SetImage("cyan.png", 16.0f, 16.0f, 0);
  SetBox(centreX, centreY, 0.25f, 0.25f);
  spin = 1;
  frameCounter = 0;
  spinStep = 128;
}

void ArcBullet::Update() {
  vy += gravity;
  Move();
  if (bottom < -1.0f) dead = 1;
  frameCounter += 1;
}

void ArcBullet::Draw() {
  if (spin != 0) {
    // The angle grows by spinStep each frame, so with 128 it has turned 1280 past the heading
    // after 10 frames.
    DrawAt(spinStep * frameCounter + heading, 0);
    return;
  }
  DrawAt(heading, 0);
  DrawAt(heading, 1);
}
