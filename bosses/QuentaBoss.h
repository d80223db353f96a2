#pragma once
// The three Quenta sisters, each on a lift of her own. The three lifts
// circle the boss's home cell at radius 5, a third of a turn apart, and
// carry the player. A bump on a lift from below costs its sister one of her
// five hits (a stomp on a sister only bounces), stops the lifts for the
// 61 frames of her reaction and turns the circle faster. Every 113 frames
// each lift sends a fan of five bullets out of the circle's centre, and
// every 274 frames one sister plays her instrument at the player. Once a
// sister is out, the floor's third row crumbles from the middle outward.
// When all three are out the stage ends in the boss course clear.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"
#include "stage/Actor.h"

class QuentaBoss : public AreaActor {
 public:
  static constexpr int kSisters = 3;  // 0 violin, 1 trumpet, 2 keyboard
  static constexpr int kHits = 5;
  static constexpr float kRadius = 5.0f;
  static constexpr float kLiftWidth = 4.0f;
  static constexpr float kLiftHeight = 1.0f;
  static constexpr int kStartSpin = 8;
  static constexpr unsigned int kReactionFrames = 60;  // the reaction ends once the counter passes this
  static constexpr unsigned int kFanEvery = 113;
  static constexpr int kChooseAttacker = 212;  // instrument cycle: the player chosen
  static constexpr int kPlay = 273;            // and her notes, then the cycle starts again
  static constexpr int kCrumbleEvery = 60;
  static constexpr int kCrumbleRow = 2;
  static constexpr unsigned int kHandOverFrame = 61;

  struct Box {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
  };

  QuentaBoss();

  // The centre of the lifts' circle.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // The rider's place on lift riderLift.
  void CarryRider(float& x, float& y, float& offset, bool place) override;
  void Reset() override;

  // Lift s's angle: lift 0's plus a third of a turn per lift.
  int LiftAngle(int s) const;
  bool IsOut(int s) const { return hitsLeft[s] < 1; }
  bool AnyOut() const;

  int phase = 0;
  unsigned int counter = 0;
  int angle = 0;
  int spin = -kStartSpin;
  int maxSpin = kStartSpin;
  int hitSister = 0;  // 1 + the sister in her hit reaction, 0 for none
  int hitsLeft[kSisters] = {kHits, kHits, kHits};
  int sisterTimer[kSisters] = {0, 0, 0};
  int attackCounter = 0;
  int attacker = 0;
  int crumbleCounter = 0;
  int crumbleStep = 0;
  int riderLift = 0;
  float liftSpeedX[kSisters] = {0.0f, 0.0f, 0.0f};
  float liftSpeedY[kSisters] = {0.0f, 0.0f, 0.0f};
  Box lift[kSisters];
  Box sister[kSisters];
  Handle<MersenneTwister> random;

 private:
  void Talk();
  void SetUp();
  void Fight();
  void SinkBeatenSisters();
  // The lifts at the current angle; moved sets their speeds from where
  // they were.
  void PlaceLifts(bool moved);
  void StandSister(int s);
  void FireFan(int s);
  void PlayInstruments();
  void ChooseAttacker();
  void PlayInstrument(int s);
  void Crumble();
  void TouchLift(Player& player, int s);
  void TouchSister(Player& player, int s);
  void DrawSister(int s, float viewX, float viewY);
  void DrawInstrument(int s, float viewX, float viewY);
  void DrawLift(int s, float viewX, float viewY);

  Drawable normal[kSisters];
  Drawable down[kSisters];
  Drawable lifts[kSisters];
  Drawable instruments[kSisters];
};
