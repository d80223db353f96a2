#pragma once
// The lifts the player rides: the one that falls once landed on, and the one
// running along a circle or a line round its cell.
// Stand-in: each keeps its constructor arguments, stays waiting and does nothing.
#include "stage/Actor.h"

class FallingLift : public AreaActor {};

class MovingLift : public AreaActor {
 public:
  MovingLift(int angle, int speed, int mode) : angle(angle), speed(speed), mode(mode) {}
  int angle;
  int speed;
  int mode;
};
