#pragma once
// Vistel, who guards an arena by the lake: a floor (its top at y 2), a wall
// at each side and a ceiling. After her talk she waits, then runs along the
// floor at the player, breaking against the walls; at the third wall she runs
// up it and along the ceiling until she has passed over the player, and
// drops. Landed, she rises and fires two rings of eight laser beams round the
// player, sinks back and waits again. Only a stomp made diving while she
// waits or runs costs her one of her five hits; any other landing on her
// bounces the player off, every other touch of her body is harmful, and her
// body stops the player's shots. Beaten, she spins away and the stage ends in
// the boss course clear; her beams stay.
#include <cstdint>

#include "actors/BoxActor.h"
#include "engine/Drawable.h"
#include "engine/FrameSet.h"

class VistelBoss : public BoxActor {
 public:
  enum Attack : int {
    kLaserRing = 0,
    kWaiting = 1,
    kFloorRun = 2,
    kWallClimb = 3,
    kCeilingRun = 4,
    kDrop = 5,
    kStunned = 6,
  };
  static constexpr int kHits = 5;
  static constexpr int kWalls = 3;  // a floor run breaks against this many walls and climbs the last
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 1.75f;
  static constexpr float kAcceleration = 1.0f / 64.0f;
  static constexpr float kLowest = 2.0f;  // the floor line she sinks to after her laser ring

  VistelBoss();

  // Centred on column + 1, standing on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // After the player's miss: waiting, upright, at rest, her left edge on the
  // placed column. A beaten Vistel gets one hit back but stays beaten, so the
  // course clear still follows.
  void Reset() override;
  // Her body stops every shot that meets it; nothing else changes.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;

  int attackState = kWaiting;
  int phase = 0;
  unsigned int phaseCounter = 0;
  std::uint8_t facingRight = 0;
  float vx = 0.0f;
  float vy = 0.0f;
  float topSpeed = 0.5f;  // of the floor run: (6 - hits left) / 4 through the fight
  float acceleration = 0.0f;
  int aimAngle = 0;  // the laser ring's, toward the player
  int wallsLeft = 0;
  int hitsLeft = kHits;

 private:
  void Fight();
  void Defeat();
  void Enter(int attack);
  void LaserRing();
  void FireBeam(unsigned int counter);
  void Wait();
  void FloorRun();
  void WallClimb();
  void CeilingRun();
  void Drop();
  // Flush against the wall she runs at (facing), with the box w wide and
  // h tall from her bottom.
  void StandAgainst(float wallFace, float w, float h);

  Drawable stand;
  Drawable shotPose;
  FrameSet<6> runSet;
  FrameSet<4> spinSet;
  Drawable down;
  FrameSet<6>::Iter run = runSet.Begin();
  FrameSet<4>::Iter spin = spinSet.Begin();
};
