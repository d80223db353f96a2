#pragma once
// The Selunai fight.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class SelunaiBoss : public AreaActor {};
