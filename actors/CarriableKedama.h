#pragma once
// The kedamas the player can stun, carry and throw: the walking white one
// (also what power blocks release) and the flying cyan one.
// Stand-in: each keeps its constructor arguments and the fields the power
// block sets, stays waiting and does nothing.
#include <cstdint>

#include "stage/Actor.h"

class WhiteKedama : public AreaActor {
 public:
  float vy = 0.0f;
  std::uint8_t spawned = 0;
};

class CyanKedama : public AreaActor {
 public:
  CyanKedama(int variant, int startAngle, int spawned) : variant(variant), startAngle(startAngle), spawned(spawned) {}
  int variant;
  int startAngle;
  int spawned;
};
