#pragma once
// The common bullet: flies straight until it is 3 tiles off the view.
#include "actors/ImageBullet.h"

class StraightBullet : public ImageBullet {
 public:
  static constexpr int kSpinStep = 128;  // per frame, when spinning

  using ImageBullet::ImageBullet;

  // speed along the line to the player's box centre, turned by offset.
  void AimAtPlayer(float speed, int offset);
  void Update() override;
  void Draw() override;
};
