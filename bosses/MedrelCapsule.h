#pragma once
// The two-coloured capsule of Medrel's bottle: a platform two tiles wide and
// one high that sinks slowly and carries the player like a lift. The half
// the player dives onto acts: red holds the capsule still for a second,
// blue pushes it a tile sideways, yellow throws the player up. Ridden (or
// left) past 90 frames it opens at 181 with a hop into two CapsuleKedamas,
// one per half; one that sinks to row 1 opens there without a hop. It never
// harms the player and cannot be defeated.
#include "engine/Drawable.h"
#include "stage/Actor.h"

enum CapsuleColour : int { kCapsuleRed = 0, kCapsuleBlue = 1, kCapsuleYellow = 2 };

class MedrelCapsule : public AreaActor {
 public:
  static constexpr float kWidth = 2.0f;
  static constexpr float kHeight = 1.0f;
  static constexpr float kSinkSpeed = 1.0f / 32.0f;
  static constexpr float kFloor = 1.0f;  // the bottom row it opens on
  static constexpr int kHoldFrames = 60;
  static constexpr int kSlideSteps = 8;
  static constexpr int kKeepCount = 90;   // a count past this goes on without a rider
  static constexpr int kOpenCount = 181;  // the count that opens it
  static constexpr float kHighBounce = 81.0f / 256.0f;

  MedrelCapsule(int leftColour, int rightColour);

  // Centred on the column, standing on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  void CarryRider(float& x, float& y, float& offset, bool place) override;

  bool Carries(const Player& player) const;
  float CentreX() const { return (left + right) * 0.5f; }

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float prevLeft = 0.0f;
  float prevTop = 0.0f;
  float prevRight = 0.0f;
  float prevBottom = 0.0f;
  int leftColour;
  int rightColour;
  int rideCounter = 0;
  int slideSteps = 0;
  int holdTimer = 0;
  float slideTarget = 0.0f;

 private:
  void Sink();
  void CountRide(bool holding);
  // Into two kedamas, hopping up or not; the capsule is done.
  void Open(bool hop);
  // The rider leaves with the capsule's last motion added to its own.
  void PutOff(Player& rider) const;
  // The half dived on acts; false when the player is thrown off.
  bool Dive(Player& player);
  void StartRiding(Player& player);

  Drawable halves[2];
  Drawable faces[2];
};
