#pragma once
// The Vistel fight.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class VistelBoss : public AreaActor {};
