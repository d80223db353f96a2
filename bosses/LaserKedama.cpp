/*
 * Steps through fly-in, charge and fire on one counter that resets at each change. Every laser
 * goes out on the frame the charge ends, through FireKedamaLaser. During the fly-in Draw slides
 * the picture from startX to kTargetX and turns it.
 */
#include "bosses/LaserKedama.h"

#include "bosses/SelunaiLasers.h"
#include "engine/SinTable.h"
#include "stage/GameState.h"

namespace {

constexpr int kFlyFrames = 30;
constexpr int kChargeFrames = 30;
constexpr int kFireFrames = 120;
constexpr float kCircle = 2.0f;

}  // namespace

LaserKedama::LaserKedama() {
  state = kActorActive;
  BindLaserKedamaPicture(picture);
}

void LaserKedama::Start(float x, float y) {
  startX = x;
  startY = y;
  SetPosition(static_cast<int>(x), static_cast<int>(y));
}

void LaserKedama::Update() {
  if (state == kActorFinished) return;
  counter += 1;
  switch (fireState) {
    case kFlyingIn:
      // The counter is raised before this test, so each stage lasts 31 updates.
      if (counter > kFlyFrames) {
        counter = 0;
        fireState = kCharging;
      }
      break;
    case kCharging:
      if (counter > kChargeFrames) {
        counter = 0;
        fireState = kFiring;
        // Sixteen points, 256 apart, make one full circle of radius 2 round (3, startY). Each
        // point fires one blue and one red laser at fixed offsets from its own angle.
        for (int k = 0; k < 16; ++k) {
          const int b = 256 * k;
          const float x = kTargetX + kCircle * gSinTable->Cos(b);
          const float y = startY + kCircle * gSinTable->Sin(b);
          FireKedamaLaser("laser_blue.png", x, y, 0.0f, b + 2432, 180);
          FireKedamaLaser("laser_red.png", x, y, 0.0f, b + 1664, 180);
        }
      }
      break;
    default:
      // Finishing also stops Draw. Update returns at once from then on.
      if (counter > kFireFrames) state = kActorFinished;
      break;
  }
}

void LaserKedama::Draw() {
  if (state != kActorActive) return;
  float shift = 0.0f;
  int turn = 0;
  if (fireState == kFlyingIn) {
    // The gap shrinks to nothing over the fly-in. For example, startX 13 at counter 15 draws the
    // picture 5 tiles (160 pixels) off. turn makes one full turn over the same frames.
    shift = (startX - kTargetX) * static_cast<float>(kFlyFrames - counter) / static_cast<float>(kFlyFrames) * 32.0f;
    turn = 4096 * counter / kFlyFrames;
  }
  DrawLaserKedama(picture, *camera, kTargetX * 32.0f - 32.0f, startY * 32.0f - 16.0f, shift, turn);
}
