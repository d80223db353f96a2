/*
 * Start gives it an origin and a place. Its lasers point outward along the line from the origin
 * through the place, jittered at random. After one idle wait it cycles between charge and fire for
 * as long as it lives; Update never finishes it itself.
 */
#include "bosses/LaserTurretKedama.h"

#include "bosses/SelunaiLasers.h"
#include "engine/SinTable.h"
#include "stage/GameState.h"

namespace {

constexpr int kIdleFrames = 60;
constexpr int kChargeFrames = 30;
constexpr int kFireFrames = 120;
constexpr int kSpread = 64;

}  // namespace

LaserTurretKedama::LaserTurretKedama() {
  state = kActorActive;
  BindLaserKedamaPicture(picture);
}

void LaserTurretKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  // Each placement gets its own generator, made from its cell.
  random = gGameState->MakeRandom(column, row);
}

void LaserTurretKedama::Start(float newOriginX, float newOriginY, float newPlaceX, float newPlaceY) {
  originX = newOriginX;
  originY = newOriginY;
  placeX = newPlaceX;
  placeY = newPlaceY;
  SetPosition(static_cast<int>(placeX), static_cast<int>(placeY));
  // Points away from the origin through the turret's place.
  outwardAngle = gSinTable->Atan2(placeY - originY, placeX - originX);
}

void LaserTurretKedama::Update() {
  counter += 1;
  switch (fireState) {
    case kIdle:
      // The test is >=, so the idle wait lasts exactly 60 updates and happens only once.
      if (counter >= kIdleFrames) {
        counter = 0;
        fireState = kCharging;
      }
      break;
    case kCharging:
      if (counter >= kChargeFrames) {
        counter = 0;
        fireState = kFiring;
        // Each laser strays up to 64 either side of the outward angle.
        FireKedamaLaser("laser_blue.png", placeX, placeY, 0.5f, outwardAngle + random->NextInt(kSpread, -kSpread), 120);
      }
      break;
    default:
      // After the first laser, one follows every 150 updates: 30 of charging and 120 of firing.
      if (counter >= kFireFrames) {
        counter = 0;
        fireState = kCharging;
      }
      break;
  }
}

void LaserTurretKedama::Draw() {
  if (state != kActorActive) return;
  DrawLaserKedama(picture, *camera, placeX * 32.0f - 32.0f, placeY * 32.0f - 32.0f, 0.0f, 0);
}
