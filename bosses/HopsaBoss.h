#pragma once
// Hopsa holds the player still for a second, talks, then walks after the
// player (swaying once close), hops over walls and lobs spinning mallets,
// fewer the more counted bolts the stage has left. Only the player's shots
// hurt her: 128 points, a lob taking 8 and a plain shot 1. Her points run
// out: a 100000-point bonus and she is knocked away. The last counted bolt
// driven in: the floor breaks open column by column and she falls through.
// Either way the stage ends in the boss course clear. Her destruction sets
// the stage's bolt counter (gBoltCount) to 0.
#include <cstdint>

#include "actors/BoxActor.h"
#include "engine/Drawable.h"
#include "engine/FrameSet.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"

class HopsaBoss : public BoxActor {
 public:
  enum Phase : int { kHold = 0, kTalk = 1, kFight = 2, kDefeat = 3 };
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 1.5f;
  static constexpr int kHitPoints = 128;
  static constexpr unsigned int kHoldFrames = 60;
  static constexpr float kGravity = -1.0f / 128.0f;
  static constexpr float kHopSpeed = 0.25f;
  static constexpr int kIdleHop = 180;
  static constexpr unsigned int kMalletCycle = 120;  // mallets in the first half
  static constexpr unsigned int kFloorBreaks = 42;   // the floor opens until then, "Fall" at it
  static constexpr unsigned int kFallsUntil = 180;   // then the hand-over
  static constexpr unsigned int kKnockedUntil = 120;

  HopsaBoss();
  ~HopsaBoss() override;

  // Centred on column + 1, standing on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  void Reset() override;
  // In the fight a shot that meets her costs her 8 points (a lob) or 1.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;

  // How near the player must be for her to sway instead of walking after
  // it: 1 tile at 86 points or more, else 0.
  int Reach() const { return hitPoints * 3 / 256; }
  // The walking frame advances every this many updates.
  int WalkInterval() const;

  int phase = kHold;
  unsigned int counter = 0;
  std::uint8_t airborne = 0;
  int idleCounter = 0;
  float vx = 0.0f;
  float vy = 0.0f;
  int hitPoints = kHitPoints;
  std::uint8_t shotSide = 0;  // the facing of the last shot that struck her
  Handle<MersenneTwister> random;

 private:
  void Hold();
  void Talk();
  void Fight();
  void Move();
  void Hop();
  void Chase();
  void ThrowMallet();
  void StartKnockBack();
  void StartFall();
  void Defeat();
  void OpenFloor();
  void FacePlayer();

  FrameSet<6> walk;
  FrameSet<6>::Iter walkFrame;
  Drawable down;
};
