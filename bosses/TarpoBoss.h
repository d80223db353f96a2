#pragma once
// The boss who leaps out of three gaps.
// Stand-in: it starts its conversation in its second update, as the boss
// does, and does nothing else.
#include "stage/Actor.h"

class TarpoBoss : public AreaActor {
 public:
  void Update() override;

  int updates = 0;
};
