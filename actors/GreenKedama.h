#pragma once
// The green kedama: it sways about its place, leaps very high through the
// platforms above it and lobs spinning arc bullets toward the player at
// times drawn from a generator seeded from the play state, so that a replay
// repeats them. After 100 seconds of activity it walks straight at the
// player through every block.
#include "actors/FlatteningKedama.h"
#include "engine/MersenneTwister.h"

class GreenKedama : public FlatteningKedama {
 public:
  enum Mode : int { kOnGround = 0, kLeaping = 1 };
  // Active frames after which the blocks no longer hold it.
  static constexpr int kTiredLife = 6000;

  GreenKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void Reset() override;

  int mode = kOnGround;
  int swayPhase = 0;  // 0 to 127
  int life = 0;       // active frames since the last reset
  int leapTimer = 0;
  int leapInterval = 0;
  int shotTimer = 0;
  int frameCounter = 0;
  float leapBase = 0.0f;  // the bottom when the last leap began
  Drawable ground1;
  Drawable ground2;
  Drawable leap;
  Handle<MersenneTwister> random;  // empty until first active

 private:
  void Throw();
  void MeetBlocks(std::uint32_t sides);
};
