#pragma once
// A solid block holding one prize: the first head hit or broom strike pops it
// (a broom, an orb, a meat or a white kedama, released by the actor
// factory's releasePrize) and leaves the block spent; a miss or a pipe warp
// refills it.
#include <cstdint>

#include "stage/BlockBounce.h"

class PowerBlock : public TwoStateBlock {
 public:
  // kind: 0 nothing, 1 broom, 2 orb, 3 meat, 4 white kedama, 5 meat in the dark form only.
  explicit PowerBlock(int kind);
  bool HitFromBelow() override;
  void FrontHit() override;
  void Reset() override;

  std::uint8_t hasItem = 1;
  int kind;
};
