#pragma once
// The knife thrower fought in an arena whose floor top lies at y = 2: a
// standing figure drawn as a plain rectangle, white (red while stunned). In
// phase 4 it walks, throws spinning orbs and leaps, shaking the screen on
// landing; then it shrinks and hops, throwing fans of eight knives, and at
// last only stands. Only a hip drop on its top counts as a hit (five a
// phase, each stunning it for 61 frames); once the last phase is spent the
// fight is won and the stage ends in the boss course clear. Its random
// choices come from a generator of the play state.
#include "engine/Drawable.h"
#include "engine/MersenneTwister.h"
#include "stage/Actor.h"

class KnifeEnemy : public AreaActor {
 public:
  enum Step : int { kWalk = 0, kLeap = 1, kLanded = 2 };
  enum FightState : int { kEntering = 0, kArming = 1, kFighting = 2, kWon = 3 };
  static constexpr float kFloorTop = 2.0f;  // where every leap lands

  KnifeEnemy();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  void Reset() override;
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;
  void Move(float dx, float dy);

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float width = 0.875f;
  float height = 2.0f;
  int stunned = 0;
  int step = kWalk;
  int fightState = kEntering;
  int frameCounter = 0;
  int switchTime = 300;  // walking frames before the next leap
  int stunCounter = 0;
  float vx = -1.0f / 64.0f;
  float vy = 0.0f;
  Handle<MersenneTwister> random;
  int phase = 4;  // one down for every five counted hits
  int hitsLeft = 5;
  Drawable body;

 private:
  float CentreX() const { return (left + right) * 0.5f; }
  void RecoverFromStun();
  void WalkAndLeap();
  void Hop();
  void FacePlayer();
  void ThrowOrb();
  void ThrowKnives();
  // The goal with the boss pictures, as every boss hands over.
  void Win();
};
