#pragma once
// Pyrell, who stands on the rocking slab (PyrellArena): he stands, charges
// and sends a phoenix at the player, over and over. Hits do not wear him
// down: a stomp (a hip drop while he charges) or a lobbed shot knocks him
// down, and for his first 11 frames down he slides toward the slab's lower
// end. Slid past either end he falls into the lava and the stage ends in
// the boss course clear. His first update starts his conversation,
// PyrellScene.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/FrameSet.h"
#include "stage/Actor.h"

class PyrellArena;

class PyrellBoss : public AreaActor {
 public:
  enum Phase : int { kStartTalk = 0, kAfterTalk = 1, kFight = 2, kFall = 3, kBeaten = 4 };
  enum FightState : int { kStand = 0, kCharge = 1, kAttack = 2, kDown = 3 };
  static constexpr float kStartDistance = 5.0f;
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 1.75f;
  static constexpr unsigned int kStateFrames = 60;  // stand, charge and attack each end once past this
  static constexpr unsigned int kPhoenixFrame = 10;
  static constexpr unsigned int kSlideFrames = 12;  // slides while the counter is below this
  static constexpr unsigned int kDownFrames = 120;
  static constexpr unsigned int kSplashOver = 60;  // beaten once the fall passes this

  PyrellBoss();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // Back at the pivot, standing.
  void Reset() override;
  // Any shot that meets him is used up; a lob knocks him down in the fight
  // unless he is down already.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;

  // Stands him at his distance on the slab as it is tilted now.
  void StandOnSlab();

  PyrellArena* arena = nullptr;
  float distance = 0.0f;  // of his centre along the slab from the pivot
  int phase = kStartTalk;
  int fightState = kStand;
  unsigned int counter = 0;
  std::uint8_t facingRight = 0;
  std::uint8_t splashed = 0;
  int animCounter = 0;
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;

 private:
  void Fight();
  void Fall();
  void KnockDown();
  void FacePlayer();
  void SendPhoenix();

  Drawable stand;
  FrameSet<4> charge;
  FrameSet<4>::Iter chargeFrame;
  Drawable attack[4];
  Drawable down[12];
  Drawable phoenix;
};
