#pragma once
// A bullet that flies for 19 updates, stands for 9, then releases two
// straight bullets turned 128 either side of its flight and flies on at half
// speed. One whose image was never loaded only flies.
#include "engine/Drawable.h"
#include "stage/Bullet.h"

class SplitBullet : public Bullet {
 public:
  enum Phase : int { kFlying = 0, kStanding = 1, kFlyingOn = 2 };
  static constexpr int kFlyFrames = 20;
  static constexpr int kStandFrames = 10;
  static constexpr int kChildTurn = 128;

  using Bullet::Bullet;

  // The picture "blue.png"; the bullet starts in its first phase.
  void LoadImage();
  // speed along the line to the player's box centre, turned by offset.
  void AimAtPlayer(float speed, int offset);
  void Update() override;
  void Draw() override;

  int frameCounter = 0;
  float vx = 0.0f;
  float vy = 0.0f;
  Drawable picture;
  int phase = kFlyingOn;

 private:
  void Move() { MoveBy(vx, vy); }
  void Split();
};
