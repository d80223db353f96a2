#pragma once
// The boss who leaps out of three gaps.
// Stand-in: it starts its conversation in its second update, as the boss
// does (or, the scene slot taken then, in its first update after the slot
// is free), and does nothing else.
#include "stage/Actor.h"

class TarpoBoss : public AreaActor {
 public:
  void Update() override;

  int updates = 0;  // until it talks
  bool talked = false;
};
