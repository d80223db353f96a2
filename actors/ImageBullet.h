#pragma once
// What the bullets drawn as one turned picture share: the picture with its
// draw size, colour and mirroring, the velocity, the heading the picture
// points along, and the optional spin.
#include <cstdint>
#include <string>

#include "engine/Drawable.h"
#include "stage/Bullet.h"

class ImageBullet : public Bullet {
 public:
  using Bullet::Bullet;

  // The picture of that name in the folder Img\Object\Danmaku, drawn drawWidth x
  // drawHeight pixels whatever the hit box; flip mirrors it left-right.
  void SetImage(const std::string& fileName, float drawWidth, float drawHeight, std::uint8_t flip);
  // The velocity (vx, vy) turned by angle; the picture's rightward
  // direction then points along the flight.
  void SetVelocityRotated(float vx, float vy, int angle);

  float vx = 0.0f;
  float vy = 0.0f;
  float drawWidth = 0.0f;
  float drawHeight = 0.0f;
  Drawable picture;
  std::uint32_t colour = 0xFFFFFFFF;
  int heading = 0;
  std::uint8_t flip = 0;
  std::uint8_t spin = 0;  // set by the creator, with the frame counter at 0
  int frameCounter = 0;

 protected:
  void Move() { MoveBy(vx, vy); }
  void DrawAt(int angle, int blend) { DrawCentred(picture, drawWidth, drawHeight, flip, colour, angle, blend); }
};
