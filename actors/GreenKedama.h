#pragma once
// The kedamas that shoot: the green one lobbing arc bullets and the pipe
// shooter on a floor or a ceiling.
// Stand-in: each keeps its constructor arguments, stays waiting and does nothing.
#include "stage/Actor.h"

class GreenKedama : public AreaActor {};

class ShooterKedama : public AreaActor {
 public:
  ShooterKedama(int ceiling, int spawned) : ceiling(ceiling), spawned(spawned) {}
  int ceiling;
  int spawned;
};
