#pragma once
// The Trillevo fight.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class TrillevoBoss : public AreaActor {};
