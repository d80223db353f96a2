#pragma once
// The rocking slab of rock over the lava on which Pyrell is fought.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class PyrellArena : public AreaActor {};
