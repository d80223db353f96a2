#pragma once
// Medrel, who stands at the top of her tall glass bottle. Her fight starts
// when her scene (MedrelScene, started by the MedrelBottle outside) has
// dropped the player into the bottle: she scatters a column of capsules
// (MedrelCapsule) below her and keeps throwing new ones, each in a round of
// waiting, lifting, throwing and letting go; the player climbs on them, and
// one stomp on her ends the fight. The player's best height in the fight
// is where a miss restarts. Her generator is the fight's only randomness.
#include <cstdint>

#include "bosses/MedrelBottle.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"
#include "stage/Actor.h"

class MedrelBoss : public AreaActor {
 public:
  enum Attack : int { kWaiting = 0, kLifting = 1, kThrowing = 2, kReleasing = 3 };
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 1.75f;
  static constexpr unsigned int kWaitFrames = 30;
  static constexpr unsigned int kLiftFrames = 30;
  static constexpr unsigned int kThrowFrames = 32;
  static constexpr unsigned int kFallFrame = 30;
  static constexpr unsigned int kHandOverFrame = 121;
  static constexpr int kThrowDrop = 4;  // a thrown capsule starts this many rows below her

  MedrelBoss();

  // Centred on column + 1, standing on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // After the player's miss: waiting again in the fight, also when she was
  // stomped but has not yet handed the stage over.
  void Reset() override;

  float CentreX() const { return (left + right) * 0.5f; }

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  std::uint8_t side = 0;
  int attackState = kWaiting;
  int phase = 0;
  unsigned int phaseCounter = 0;
  int leftColour = 1;
  int rightColour = 0;
  int throwColumn = 10;
  Handle<MersenneTwister> random;

 private:
  void SetUp();
  void Fight();
  void Defeat();
  void RaiseRestartHeight() const;
  // A capsule of the two colours appended to her map at (column, row).
  void AddCapsule(int left, int right, int column, int row) const;
  void DrawBottle(float viewY);
  void DrawBody();
  // The capsule she holds over her head, its halves over the upper quarters
  // of her picture (left edge x0, bottom y0), turned by angle and carried
  // by (dx, dy) while she throws it.
  void DrawHeldCapsule(float x0, float y0, int angle, float dx, float dy);

  Drawable normal;
  Drawable throwing;
  Drawable down;
  Drawable falling[2];
  Drawable bottleBottom;
  Drawable bottleTop;
  Drawable sideLeft;
  Drawable sideRight;
  Drawable light;
  Drawable halves[3];
};
