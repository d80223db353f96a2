#pragma once
// The Frimla fight on the ice.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class FrimlaBoss : public AreaActor {};
