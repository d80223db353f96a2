#pragma once
// A line that grows from an anchor along its heading: its head runs out at
// the growth speed and its tail follows one length behind. It hurts where
// the line crosses the player's box (not while it lies wholly inside) and
// dies once its head is 60 tiles out.
#include <string>

#include "engine/Drawable.h"
#include "stage/Bullet.h"

class DragonBullet : public Bullet {
 public:
  static constexpr float kReach = 60.0f;

  using Bullet::Bullet;

  // Takes the place of the box: the anchor, the length (kept in width) and
  // the thickness (in height).
  void SetBox(float x, float y, float length, float thickness) override { SetAnchor(x, y, length, thickness); }
  void SetAnchor(float x, float y, float length, float thickness);
  void SetMode(float speed, int angle);
  // The heading toward the player's box centre (along +x when it is on the
  // anchor), turned by offset.
  void AimAtPlayer(float speed, int offset);
  void SetImage(const std::string& fileName);
  void Update() override;
  void Draw() override;
  void HitPlayer() override;

  float growthSpeed = 0.0f;
  float extent = 0.0f;
  Drawable picture;
  float anchorX = 0.0f;
  float anchorY = 0.0f;
  int heading = 0;

 private:
  float TailDistance() const;
};
