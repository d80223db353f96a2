#pragma once
// The boss who leaps out of three gaps.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class TarpoBoss : public AreaActor {};
