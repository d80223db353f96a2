#pragma once
// A bullet thrown in an arc: it falls under its gravity, whatever the view,
// until it is below the map (y -1).
#include "actors/ImageBullet.h"

class ArcBullet : public ImageBullet {
 public:
  using ImageBullet::ImageBullet;

  // (vx, vy) turned by angle, and the gravity (tiles per frame per frame).
  void SetVelocity(float vx, float vy, int angle, float gravity);
  // The small spinning cyan ball (a green kedama's, Vulpa's), centred on
  // (centreX, centreY).
  void SetSpinningBall(float centreX, float centreY);
  void Update() override;
  // Spinning: turned by spin step per frame. Otherwise twice at its heading,
  // the second time added onto the first.
  void Draw() override;

  float gravity = 0.0f;
  int spinStep = 0;
};
