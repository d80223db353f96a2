#pragma once
// Starts the flying-stage fight in the first frame in which its area is the
// current one (or the first after that in which the scene slot is free).
#include "stage/Actor.h"

class OviStageTrigger : public Actor {
 public:
  void Update() override;
};
