#pragma once
// The Hopsa fight.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class HopsaBoss : public AreaActor {};
