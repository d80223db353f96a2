#pragma once
// Selunai, the boss of a one-screen shooting duel. The room is entered
// through SelunaiScene, which switches Kelvra into free flight; Selunai
// freezes her while she slides in from the right edge, talks, and then
// floats at the right edge firing in five bands as her 256 hit points fall
// under Kelvra's shots (one point an ordinary shot, three a strong one):
// dragon formations, 24 laser turrets round her with aimed bursts, dragon
// pairs and a wave ring, rings with a flying laser kedama, and orb volleys
// with colour rings. Only her bullets and body harm; beaten, she shakes and
// sinks out of the room, and the stage ends in the boss course clear.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"
#include "stage/Actor.h"

class SelunaiBoss : public AreaActor {
 public:
  enum Attack : int {
    kChoose = 0,
    kDragons = 2,
    kTurrets = 3,
    kDragonPairs = 4,
    kFlyingKedama = 5,
    kVolleys = 6,
  };
  static constexpr int kHitPoints = 256;
  static constexpr float kWidth = 2.0f;
  static constexpr float kHeight = 2.5f;
  static constexpr float kLeft = 17.5f;
  static constexpr float kBottom = 7.5f;
  static constexpr float kAttackBottom = 6.0f;
  static constexpr unsigned int kEntranceFrames = 300;
  static constexpr int kColours = 7;
  static const char* const kColourNames[kColours];

  SelunaiBoss();

  // Her box is fixed, whatever the cell.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // After the player's miss: the player in free flight again.
  void Reset() override;
  // A player shot that meets her box takes one hit point (a strong one
  // three) while she has any.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t strong) override;

  // The attack band of her hit points: 4 down to 0.
  int Band() const { return (5 * hitPoints - 5) / 256; }
  float CentreX() const { return (left + right) * 0.5f; }
  float CentreY() const { return (bottom + top) * 0.5f; }

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float previousLeft = 0.0f;
  float previousBottom = 0.0f;
  int attackState = kChoose;
  int phase = 0;
  unsigned int phaseCounter = 0;
  int animCounter = 0;
  int hitPoints = kHitPoints;
  std::uint8_t moveDown = 0;
  // Toward the player; before her first aim, to the left, where the player
  // comes from.
  int aimAngle = 2048;
  float dashSpeed = 0.25f;
  int colourCursor = 0;
  Handle<MersenneTwister> random;

 private:
  void Entrance();
  void Fight();
  void Defeat();
  // Leaves the attack for a new choice when the band has moved on; true
  // when it left.
  bool LeaveUnlessBand(int band);
  // Toward the attack height by 0.25 a frame; false until there.
  bool AtAttackHeight();
  void SetBottom(float newBottom);
  void Dragons();
  void DragonFormation(float x, float y, int heading);
  void Turrets();
  void SpawnTurrets();
  void DragonPairs();
  void FlyingKedama();
  void Volleys();
  void SetUpDash();
  void Dash();
  void Aim();
  void FireStraight(const char* picture, float x, float y, float speed, int angle);
  void FireRing(const char* picture);

  Drawable sideFrames[2];
  Drawable frontFrame;
};
