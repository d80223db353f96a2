#pragma once
// Sabrel, who patrols the floor of her room. Once the player comes within
// 10 tiles she talks, and her room's music becomes the boss music (kept by
// a restart). A stomp makes her flare up and dash across the room, again
// and again, re-entering at height 2, 6 or 10, while her ghost hovers at
// the top of the room firing fans of bullets. A block bumped from below as
// she dashes over it trips her; she tumbles and lies down, and only a
// diving stomp on her lying is a hit. Six hits, and she falls away and the
// stage ends in the boss course clear. Every shot that meets her is
// absorbed.
#include "actors/BoxActor.h"
#include "bosses/HalfGhost.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"

class SabrelBoss : public BoxActor {
 public:
  enum MoveState : int {
    kWalking = 0,
    kFlaring = 1,
    kDashing = 2,
    kOffScreen = 3,
    kTumbling = 4,
    kLying = 5,
    kGettingUp = 6,
  };
  enum Phase : int { kWaiting = 0, kStart = 1, kFight = 2, kDefeat = 3 };
  static constexpr int kHits = 6;
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 1.5f;
  static constexpr float kWalkSpeed = 3.0f / 64.0f;
  static constexpr float kDashSpeed = 3.0f / 4.0f;

  SabrelBoss();

  // Her box centred on column + 1, standing on the row; a new ghost there.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // Walking again from her cell with a new ghost; her hits stay.
  void Reset() override;
  // Every shot that meets her is absorbed.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;

  // Her wait off screen before a dash: 3 x hits + 41 frames.
  int OffScreenWait() const { return 3 * hitsLeft + 40; }
  // Frames between two of the ghost's bullets.
  int FireInterval() const { return hitsLeft + 10; }

  int phase = kWaiting;
  int moveState = kWalking;
  std::uint8_t facingRight = 0;
  unsigned int counter = 0;
  int ghostEase = 0;
  int fireCounter = 0;
  float speedX = -kWalkSpeed;
  float speedY = 0.0f;
  float signSpeed = 0.0f;
  float signOffset = 0.0f;
  int tumbleAngle = 0;
  int hitsLeft = kHits;
  Handle<HalfGhost> ghost;
  int ghostClock = 0;
  Handle<MersenneTwister> random;

 private:
  void MoveGhost();
  void Fight();
  void Walk();
  void Dash();
  void Tumble();
  void Fire();
  void Defeated();
  // The sides met moving by her speeds.
  std::uint32_t Sweep();
  // A block in its bump reaction under either edge, in the row below her
  // feet (outside the map, no block).
  bool OnBumpedBlock() const;
  bool GroundUnder(float edge) const;
  void ResetSign();
  void DrawDanger(float viewY);

  Drawable walk[4];
  Drawable flare[4];
  Drawable run[2];
  Drawable tumble[2];
  Drawable getUp[3];
  Drawable sign;
  Drawable danger;
  int walkFrame = 0;
  int runFrame = 0;
  int tumbleFrame = 0;
};
