#pragma once
// The kedamas that walk and jump: the red kedama leaping out of the map's
// bottom, the charging magenta, the blue that a stomp squeezes small and the
// hopping yellow.
// Stand-in: each keeps its constructor arguments, stays waiting and does nothing.
#include "stage/Actor.h"

class RedKedama : public AreaActor {
 public:
  explicit RedKedama(int variant) : variant(variant) {}
  int variant;
};

class MagentaKedama : public AreaActor {};
class BlueKedama : public AreaActor {};
class YellowKedama : public AreaActor {};
