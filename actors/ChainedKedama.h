#pragma once
// The kedama on a chain that lunges at the player until it breaks loose.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class ChainedKedama : public AreaActor {};
