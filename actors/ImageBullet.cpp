/*
 * Stores the picture with its draw size and mirroring, and sets a velocity turned by an angle,
 * keeping its direction as the heading used to turn the picture.
 */
#include "actors/ImageBullet.h"

#include "engine/SinTable.h"

void ImageBullet::SetImage(const std::string& fileName, float width, float height, std::uint8_t mirrored) {
  BindImage(picture, fileName);
  drawWidth = width;
  drawHeight = height;
  flip = mirrored;
}

void ImageBullet::SetVelocityRotated(float x, float y, int angle) {
  TurnVector(x, y, angle);
  vx = x;
  vy = y;
  heading = gSinTable->Atan2(vy, vx);
}
