#pragma once
// The moon kedama circling its solid moon, and the shy kedama that comes
// only while the player looks away.
// Stand-in: each keeps its constructor arguments, stays waiting and does nothing.
#include "stage/Actor.h"

class MoonKedama : public AreaActor {
 public:
  explicit MoonKedama(int clockwise) : clockwise(clockwise) {}
  int clockwise;
};

class ShyKedama : public AreaActor {};
