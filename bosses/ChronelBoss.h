#pragma once
// Chronel, who throws knives. She floats above her arena, tied by a chain of
// ten points to a heavy rock resting on the floor, and cannot be hurt: the
// player wins by pushing the rock (1/256 tile a frame of pushing) until its
// left edge stands over a column whose top floor cell (row 1) is empty; the
// rock falls and drags her down, and 90 frames later the stage ends in the
// boss course clear. The rock carries a player standing on it.
//
// Her talk comes with the view eased five tiles to the right and back.
// Between volleys of knives she swoops at the player, dashes and returns,
// and with many knives in the air she stops time (ChronelTimeStopScene). A
// diving player bounces off her; any other touch harms. There is no
// restart point: after a miss the player starts from the stage's, and the
// rock goes back half a tile (a fall in progress is taken back).
#include "actors/KedamaChain.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"
#include "stage/Actor.h"

class ChronelBoss : public AreaActor {
 public:
  enum Attack : int { kHover = 0, kKnives = 1, kSwoop = 2, kDash = 3, kReturn = 4, kTimeStop = 5 };
  static constexpr float kBodySize = 3.0f;
  static constexpr float kRockSize = 2.0f;
  static constexpr float kHoverBottom = 9.0f;
  static constexpr float kPushStep = 1.0f / 256.0f;
  static constexpr float kFloorTop = 2.0f;  // where a reset sets the rock
  static constexpr float kResetBack = 0.5f;
  static constexpr unsigned int kHandOverFrame = 90;
  // Her attacks' timings: a choice after kChooseFrom updates of hovering
  // (knives for kFewBullets bullets or fewer, a time stop or swoop only for
  // more than kManyBullets), knives until kKnivesUntil, the swoop's descent
  // and hold, the dash kDashReach left of the rock and its hold, the return.
  static constexpr int kChooseFrom = 31;
  static constexpr int kFewBullets = 9;
  static constexpr int kManyBullets = 40;
  static constexpr int kKnivesUntil = 240;
  static constexpr int kSwoopFrames = 60;
  static constexpr int kSwoopHold = 90;
  static constexpr float kDashReach = 15.0f;
  static constexpr int kDashFrames = 20;
  static constexpr int kDashHold = 30;
  static constexpr int kReturnFrames = 60;

  // The part 1 / (frames - c) of the way from value to target: her eased
  // moves, each reaching its target in its last update.
  static float Ease(float value, float target, int frames, int c);

  ChronelBoss();

  // The body floats at a fixed height, its left on the column; the rock
  // stands on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // The rock's rider: placed on its top, or its offset taken.
  void CarryRider(float& x, float& y, float& offset, bool place) override;
  void Reset() override;

  // Whether the floor cell under the rock's left edge (row 1) holds a block;
  // a column outside the map holds none.
  bool RockSupported() const;
  // Points 0 and 9 to the body's and the rock's centres, then a step.
  void UpdateChain();

  int attackState = kHover;
  int phase = 0;
  unsigned int phaseCounter = 0;
  int animationCounter = 0;
  int frameIndex = 0;
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float rockLeft = 0.0f;
  float rockTop = 0.0f;
  float rockRight = 0.0f;
  float rockBottom = 0.0f;
  float rockFallSpeed = 0.0f;
  ChronelChain chain;
  Handle<MersenneTwister> random;
  float swoopX = 0.0f;
  float swoopBottom = 0.0f;
  float dashX = 0.0f;

 private:
  void Fight();
  void Defeat();
  void Attack();
  void ChooseAttack();
  void ThrowKnives();
  void Swoop();
  void Dash();
  void Return();
  void StopTime();
  void ChangeAttack(int next);
  void PlaceBody(float newLeft, float newBottom);
  void PlaceRock(float newLeft, float newBottom);
  void LayChain();
  void PushOrRide(Player& player);

  Drawable frames[4];
  Drawable rock;
  Drawable link;
};
