#pragma once
// The small walking form of Gourdle, a carriable walker.
// Stand-in: it keeps its constructor argument, stays waiting and does nothing.
#include "stage/Actor.h"

class GourdleMini : public AreaActor {
 public:
  explicit GourdleMini(int released) : released(released) {}
  int released;
};
