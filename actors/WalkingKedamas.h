#pragma once
// The ordinary actors that area maps place: kedamas, lifts, the mid-point
// flag, goal figures, the star, the knife enemy and the event triggers.
// Stand-ins until their classes take their places with the same names and
// constructor arguments (each class then leaves this file): they keep their
// arguments, stay waiting and do nothing.
#include "actors/CarriableKedamas.h"
#include "stage/Actor.h"

class MoonKedama : public AreaActor {
 public:
  explicit MoonKedama(int clockwise) : clockwise(clockwise) {}
  int clockwise;
};

class RedKedama : public AreaActor {
 public:
  explicit RedKedama(int variant) : variant(variant) {}
  int variant;
};

class CyanKedama : public AreaActor {
 public:
  CyanKedama(int variant, int startAngle, int spawned) : variant(variant), startAngle(startAngle), spawned(spawned) {}
  int variant;
  int startAngle;
  int spawned;
};

class ShooterKedama : public AreaActor {
 public:
  ShooterKedama(int ceiling, int spawned) : ceiling(ceiling), spawned(spawned) {}
  int ceiling;
  int spawned;
};

class GoalFigure : public AreaActor {
 public:
  explicit GoalFigure(int kind) : kind(kind) {}
  int kind;  // 1 the main goal, 0 the other
};

class MovingLift : public AreaActor {
 public:
  MovingLift(int angle, int speed, int mode) : angle(angle), speed(speed), mode(mode) {}
  int angle;
  int speed;
  int mode;
};

class FallingLift : public AreaActor {};
class DropKedama : public AreaActor {};
class MidpointFlag : public AreaActor {};
class ChainedKedama : public AreaActor {};
class BlueKedama : public AreaActor {};
class YellowKedama : public AreaActor {};
class OrangeKedama : public AreaActor {};
class MagentaKedama : public AreaActor {};
class GreenKedama : public AreaActor {};
class StarItem : public AreaActor {};
class ShyKedama : public AreaActor {};
class KedamaTrain : public AreaActor {};
class KnifeEnemy : public AreaActor {};
class BriselSceneTrigger : public AreaActor {};
class SelunaiSceneTrigger : public AreaActor {};
// Derives from the root directly.
class OviStageTrigger : public Actor {};
