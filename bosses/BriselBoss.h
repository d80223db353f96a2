#pragma once
// Brisel, the fairy in the frog's stomach (one screen at the map's origin).
// She cannot be worn down: she hovers at one side dropping acid, charges,
// freezes the acid and swoops across to the other side drawing it after
// her. A stomp (or a broom ram) stuns her and she sinks to the floor, where
// the player can pick her up and throw her: a throw that strikes the frog's
// throat sends her recoiling, and eight strikes end the stage (FrogThroat).
// A missed throw recoils once it rises past the throat. Each recoil makes
// her acid come 3 frames sooner. Her talk and the stage's end are scenes
// of others (BriselScene, FrogScene). Her generator, made at her first
// drop, is the fight's only randomness.
#include <cstdint>

#include "actors/BoxActor.h"
#include "actors/BriselAcidBullet.h"
#include "engine/Drawable.h"
#include "engine/FrameSet.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"
#include "stage/StageList.h"

class BriselBoss : public BoxActor {
 public:
  enum Attack : int {
    kHover = 0,
    kCharge = 1,
    kFreeze = 2,
    kSwoop = 3,
    kStunned = 4,
    kThrown = 5,
    kRecoil = 6,
    kReturn = 7,
  };
  static constexpr float kWidth = 0.75f;
  static constexpr float kHeight = 1.5f;
  static constexpr float kLeftX = 4.0f;  // her left edge while she hovers on each side
  static constexpr float kRightX = 16.0f;
  static constexpr float kHoverY = 10.0f;
  static constexpr float kFloor = 1.0f;
  static constexpr float kMissTop = 13.0f;  // a throw whose top passes it has missed
  static constexpr int kStunFrames = 600;

  BriselBoss();

  // Her box starts at (4, 10) wherever she is placed.
  void SetPosition(int column, int row) override;
  void Update() override;
  // Her acid, then her, and the screen white in the frame after her charge.
  void Draw() override;
  // Thrown, she strikes the first body she meets.
  void InteractWithActors() override;
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  bool TouchPlayer(Player& player) override;
  void Reset() override;
  // She stops a shot that meets her.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;
  // Thrown up.
  void PickUp() override;
  // Struck (by her throw): she recoils.
  bool Defeat(std::uint8_t facing) override;
  void FollowCarrier(float centreX, float carrierBottom, std::uint8_t facing) override;

  // Her left edge's aim: 4 on the left side, 16 on the right.
  float TargetX() const { return side != 0 ? kLeftX : kRightX; }
  // The frames between two drops: more than 50 - 3 x the throws so far.
  int AcidInterval() const { return 50 - 3 * throwCount; }

  int attackState = kHover;
  std::uint8_t side = 1;  // 1: the left side
  float vx = 0.0f;        // her displacement in the last update
  float vy = 0.0f;
  unsigned int phaseCounter = 0;
  std::uint8_t flash = 0;  // the white screen, shown by the next drawn frame
  int animationCounter = 0;
  StageList<BriselAcidBullet> acid;
  int throwCount = 1;
  int acidTimer = 0;
  Handle<MersenneTwister> random;
  int stunCounter = 0;

 private:
  void Attack();
  void Swoop();
  void CountStun();
  void Stun();
  void Lift(Player& player);
  void DropAndRunAcid();

  FrameSet<4> hover;
  FrameSet<4>::Iter hoverFrame;
  FrameSet<4> charge;
  FrameSet<4>::Iter chargeFrame;
  FrameSet<4> freeze;
  FrameSet<4>::Iter freezeFrame;
  FrameSet<3> recoil;
  FrameSet<3>::Iter recoilFrame;
  Drawable frozen;
  Drawable whiteScreen;  // no picture: a white quad
};
