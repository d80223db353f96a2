#pragma once
// What the player collects by touch: a star of the stage, and the mid-point
// flag that moves the restart point.
// Stand-in: each stays waiting and does nothing.
#include "stage/Actor.h"

class StarItem : public AreaActor {};
class MidpointFlag : public AreaActor {};
