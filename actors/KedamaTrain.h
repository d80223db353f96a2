#pragma once
// The kedama leading a train of followers along its own track.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class KedamaTrain : public AreaActor {};
