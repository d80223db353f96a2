#pragma once
// A lift that runs without end round its cell, 5 tiles out: on a circle, up
// and down, or from side to side. A positive speed runs counter-clockwise;
// speed 1 takes 512 frames a turn. The lift's centre runs half a tile right
// of the path point.
#include "actors/Lift.h"
#include "engine/Drawable.h"

class MovingLift : public Lift {
 public:
  enum Mode : int { kCircle = 0, kVertical = 1, kHorizontal = 2 };
  static constexpr float kRadius = 5.0f;

  // angle: the start phase (4096ths of a turn); speed: -3 to 3.
  MovingLift(int angle, int speed, int mode);

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override { DrawBox(picture); }
  bool TouchPlayer(Player& player) override {
    Ride(player);
    return false;
  }
  void Reset() override;

  int angle;
  int speed;
  int mode;
  int frameCounter = 0;
  Drawable picture;

 private:
  void PlaceAt(int phase);
};
