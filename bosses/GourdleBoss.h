#pragma once
// The last boss of the game.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class GourdleBoss : public AreaActor {};
