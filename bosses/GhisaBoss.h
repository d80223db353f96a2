#pragma once
// The Ghisa fight.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class GhisaBoss : public AreaActor {};
