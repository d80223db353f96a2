/*
 * Start arms 599 frames with a shake and the bomb sound; Update counts down, then clamps at 0 and
 * stops.
 */
#include "stage/BombTimer.h"

#include "engine/GraphicsDevice.h"
#include "engine/SoundManager.h"

void BombTimer::Start() {
  counter = 599;
  stopped = 0;
  gGraphicsDevice->StartShake(20, 20, 20);
  gSoundManager->Play("Sound\\Bomb.wav", 0, 0, false);
}

void BombTimer::Update() {
  if (stopped != 0) return;
  counter -= 1;
  if (counter < 0) {
    stopped = 1;
    counter = 0;
  }
}
