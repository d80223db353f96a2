/*
 * Holds a lift in one of three states. Riding it through TouchPlayer starts the fall, Update
 * speeds the fall up by 1/256 tile per frame each frame until the top passes -2, then hides it at
 * home. Once home is beyond 1.5 times the view range, it rests again.
 */
#include "actors/FallingLift.h"

#include "engine/TextureManager.h"
#include "stage/Player.h"

FallingLift::FallingLift() {
  state = kResting;
  picture.SetTexture(gTextureManager->Get("Img\\Object\\liftC.png"), 0, 0);
}

void FallingLift::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceHome();
  KeepPreviousBox();
}

// The box's left edge is two tiles left of the column.
void FallingLift::PlaceHome() { PlaceBox(static_cast<float>(x) - 2.0f, static_cast<float>(y)); }

void FallingLift::Update() {
  if (state == kGone) {
    // While gone it is neither updated nor drawn; it comes back only once its home is out of the
    // wider range, so it never reappears in sight.
    if (!IsNearView(left, top, right, bottom, kReturnViewFactor)) state = kResting;
    return;
  }
  KeepPreviousBox();
  if (state != kFalling) return;
  fallSpeed -= kFallStep;
  bottom += fallSpeed;
  top = bottom + height;
  // Keeps falling until the top drops below -2.
  if (top >= kGoneBelow) return;
  state = kGone;
  fallSpeed = 0.0f;
  PlaceHome();
  // A rider that the map's bottom does not stop must not go back up with it.
  if (player != nullptr && Carries(*player)) {
    player->ride.Release();
    player->mode = kModeAirborne;
    player->state = kStateInAir;
  }
}

bool FallingLift::TouchPlayer(Player& rider) {
  if (state != kGone && Ride(rider)) state = kFalling;
  return false;
}

void FallingLift::Reset() {
  fallSpeed = 0.0f;
  state = kResting;
  PlaceHome();
}

void FallingLift::Draw() {
  if (state != kGone) DrawBox(picture);
}
