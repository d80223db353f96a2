/*
 * Straight bullet: it aims once along the line to the player and moves each update. It draws at
 * its heading, turned a further 128 per frame when spin is set.
 */
#include "actors/StraightBullet.h"

void StraightBullet::AimAtPlayer(float speed, int offset) {
  float ux = 0.0f;
  float uy = 0.0f;
  TowardPlayer(ux, uy);
  SetVelocityRotated(speed * ux, speed * uy, offset);
}

void StraightBullet::Update() {
  Move();
  KillIfOffView();
  frameCounter += 1;
}

void StraightBullet::Draw() { DrawAt(spin != 0 ? heading + kSpinStep * frameCounter : heading, 0); }
