#pragma once
// The Varnel fight.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class VarnelBoss : public AreaActor {};
