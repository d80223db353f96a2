#pragma once
// The Vulpa fight.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class VulpaBoss : public AreaActor {};
