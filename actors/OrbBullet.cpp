/*
 * Flies straight until its box first crosses the edge of the view's 20 × 15 tile window. It then
 * turns once toward the player at the same speed. Only after that turn is it removed off view.
 * frameCounter counts every update.
 */
#include "actors/OrbBullet.h"

#include <cmath>

void OrbBullet::SetImage(const std::string& fileName, float width, float height, std::uint8_t mirrored) {
  StraightBullet::SetImage(fileName, width, height, mirrored);
  turned = 0;
}

void OrbBullet::Update() {
  Move();
  if (turned != 0) {
    KillIfOffView();
  } else {
    const float cx = ViewX();
    const float cy = ViewY();
    if (right > cx + 20.0f || left < cx || bottom > cy + 15.0f || top < cy) {
      // Keeps its speed: with vx 0.3 and vy 0.4, the aim uses 0.5.
      AimAtPlayer(std::sqrt(vx * vx + vy * vy), 0);
      turned = 1;
    }
  }
  frameCounter += 1;
}
