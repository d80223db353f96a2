#pragma once
// The Sabrel fight.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class SabrelBoss : public AreaActor {};
