#pragma once
// Tarpo, the boss who leaps out of three gaps in the sky of a one-screen
// arena (floor top at y 3, walls at x 1 and x 19). After her talk she rises
// out of the arena and comes back through a gap to roll, bounce or leap,
// the kind drawn from a shuffled table of nine; each stomp (or broom ram)
// stuns her, costs one of her nine hits and sends her up again, and her
// attacks grow faster as the hits fall. Beaten, she hops off the screen and
// the stage ends in the boss course clear. A lobbed shot stuns her without
// a hit.
#include "actors/BoxActor.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"

class TarpoBoss : public BoxActor {
 public:
  enum Attack : int { kRising = 0, kRolling = 1, kBouncing = 2, kLeaping = 3, kStunned = 4 };
  static constexpr int kHits = 9;
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 0.75f;
  static constexpr float kFloor = 3.0f;
  static constexpr float kLeftWall = 1.0f;
  static constexpr float kRightWall = 19.0f;

  TarpoBoss();

  // Centred on column + 1, standing on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // After the player's miss: rising again from the placed position; a beaten
  // Tarpo gets one hit back and fights on.
  void Reset() override;
  // A lobbed shot stuns her in the fight; outside it the shot is only used
  // up.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;

  // How fast the attacks go: 0.25 at nine hits left, growing by 1/36 a hit.
  float SpeedFactor() const;
  // The attack of her next appearance.
  int NextAttackKind() const { return attackTable[(hitsLeft > 0 ? hitsLeft : 1) - 1]; }

  int attackState = kRising;
  int phase = 0;
  unsigned int phaseCounter = 0;
  float vx = 0.0f;
  float vy = 0.0f;
  float launchSpeed = 0.0f;
  float gravity = -1.0f / 64.0f;
  int attackTable[kHits] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
  int hitsLeft = kHits;
  Handle<MersenneTwister> random;
  int rotation = 0;  // of the body; the spin frame while rising

 private:
  void SetUp();
  void Fight();
  void Defeat();
  void StartAttack();
  void StepAcross();
  void Roll(bool bounce);
  void Leap();
  void Stun();
  void TakeHit();
  void DrawGaps(float viewX, float viewY);

  Drawable stand;
  Drawable spin[4];
  Drawable hurt;
  Drawable gaps[3];
};
