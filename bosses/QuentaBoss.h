#pragma once
// The fight against the three Quenta sisters on their lifts.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class QuentaBoss : public AreaActor {};
