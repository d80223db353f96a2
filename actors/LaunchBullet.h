#pragma once
// Making a bullet, as every creator does it.
#include "engine/Handle.h"
#include "stage/Bullet.h"
#include "stage/GameState.h"

// Constructs a T with the running stage's player and camera, lets setup
// prepare it (image, box, speed, in that order) and appends it to the end of
// the current map's bullet list. Returns the new bullet.
template <class T, class Setup> T& LaunchBullet(Setup setup) {
  T* bullet = new T(&gGameState->player, gGameState->camera.Get());
  const Handle<Bullet> held(bullet);  // owns it should setup throw
  setup(*bullet);
  gGameState->CurrentArea()->bullets.push_back(held);
  return *bullet;
}
