#pragma once
// Mondri, the boss of a one-screen room (floor top at y 2) who bends the
// whole screen. She holds Kelvra still for half a second, talks, then
// jumps high, glides back and forth over Kelvra dropping bullets, dives to
// the floor where she crosses Kelvra's path, and fires aimed shots; then
// she rests and jumps again. Seven stomps beat her; orb shots are only
// absorbed. From her first hit her wave bends every flat vertex of the
// screen, stronger with each hit; a harmful contact with her flattens it,
// and it grows back.
#include <cstdint>

#include "bosses/MondriWarp.h"
#include "bosses/TallBoss.h"
#include "engine/Drawable.h"

class MondriBoss : public TallBoss {
 public:
  enum Move : int { kStanding = 0, kJumpingUp = 1, kGliding = 2, kDiving = 3, kShooting = 4, kStomped = 5 };
  static constexpr int kHits = 7;
  static constexpr unsigned int kHoldFrames = 30;
  static constexpr float kFloor = 2.0f;

  MondriBoss();

  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // After the player's miss: standing at her placed position.
  void Reset() override;
  // Every shot that meets her is absorbed, without effect.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t strong) override;

  // Frames between two bullets dropped while gliding, and between two
  // aimed shots: fewer as her hits fall.
  int GlideBulletPeriod() const { return 3 * hitsLeft + 45; }
  int ShotPeriod() const { return 2 * hitsLeft + 8; }

  int moveState = kStanding;
  int phase = 0;
  unsigned int counter = 0;
  float speedX = 0.0f;
  float speedY = 0.0f;
  std::uint8_t leftOfPlayer = 0;
  int aimAngle = 0;
  int animCounter = 0;
  int spinCursor = 0;
  int flapCursor = 0;
  MondriWarp warp;
  int hitsLeft = kHits;

 private:
  void Hold();
  void Talk();
  void Fight();
  void Defeat();
  void Glide();
  void Shoot();
  void Stomped(unsigned int c);
  void DropBullet();
  bool LeftOfPlayer() const;
  bool Mirrored() const;
  Drawable& Picture();

  Drawable standing;
  Drawable flap[3];
  Drawable spin[4];
  Drawable shot[3];
  Drawable down;
};
