#pragma once
// The carriable white kedama, as power blocks release it. Stand-in until the
// kedama family takes this file over with the same names.
#include <cstdint>

#include "stage/Actor.h"

class WhiteKedama : public AreaActor {
 public:
  float vy = 0.0f;
  std::uint8_t spawned = 0;
};
