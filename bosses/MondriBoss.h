#pragma once
// The Mondri fight with its screen warp.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class MondriBoss : public AreaActor {};
