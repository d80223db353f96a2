#pragma once
// The figure whose touch ends the stage in the course clear.
// Stand-in: it keeps its constructor argument, stays waiting and does nothing.
#include "stage/Actor.h"

class GoalFigure : public AreaActor {
 public:
  explicit GoalFigure(int kind) : kind(kind) {}
  int kind;  // 1 the main goal, 0 the other
};
