#pragma once
// Frimla, the boss of the ice floor. She falls from the sky in her scene
// (FrimlaScene, started on her first update), then shoots, leaps high over
// the player and drops, breaking one layer of ice (block 253) under her per
// drop. She cannot be hurt: once the ice under her is gone she falls out of
// the bottom of the area, and her defeat hands the stage to the boss course
// clear. A diving stomp only bounces the player; every other touch is
// fatal. Each round she shoots a frame sooner.
#include <cstdint>

#include "actors/BoxActor.h"
#include "engine/Drawable.h"

class FrimlaBoss : public BoxActor {
 public:
  enum Attack : int { kShooting = 0, kLeaping = 1, kDropping = 2, kLanded = 3 };
  enum Phase : int { kStart = 0, kSetUp = 1, kFight = 2, kDefeat = 3, kHandOver = 4 };
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 1.75f;
  static constexpr int kFirstInterval = 45;
  static constexpr int kLeapFrames = 30;
  static constexpr int kLandedFrames = 180;
  static constexpr std::uint8_t kIceCode = 253;
  static constexpr float kFallenOut = -2.0f;  // her bottom below this ends the fight
  static constexpr float kTargetLeft = 2.0f;  // the leap's target x is held within these
  static constexpr float kTargetRight = 18.0f;
  static constexpr float kLeapHeight = 10.0f;
  static constexpr unsigned int kFallSoundFrame = 0;
  static constexpr unsigned int kCrashFrame = 120;
  static constexpr unsigned int kPicturesFrame = 174;

  FrimlaBoss();

  // Centred on column + 1, standing on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  // A diving stomp bounces the player off her; any other touch is fatal.
  bool TouchPlayer(Player& player) override;
  // After the player's miss: shooting again from the placed position at the
  // first interval.
  void Reset() override;
  // A shot that meets her is used up; she takes no hit.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;

  std::uint8_t facingRight = 0;
  int attackState = kShooting;
  float targetX = 0.0f;
  float targetY = 0.0f;
  float startX = 0.0f;
  float startY = 0.0f;
  std::uint8_t brokeLeft = 0;
  std::uint8_t brokeRight = 0;
  std::uint8_t justBroke = 0;
  float vy = 0.0f;
  unsigned int fightCounter = 0;
  int interval = kFirstInterval;
  int phase = kStart;
  int defeatCounter = 0;

 private:
  void Fight();
  void Shoot();
  void Leap();
  void Drop();
  // The cell under her in this column at row r: broken when it is ice not
  // yet broken in this drop, else she lands on it.
  void MeetCell(int column, int r, std::uint8_t& broke);
  void Defeat();
  void FacePlayer();
  bool Casting() const;

  Drawable stand;
  Drawable cast;
  Drawable leap;
  Drawable drop;
};
