#pragma once
// The Medrel fight, and the bottle whose touch starts its scene.
// Stand-in: each stays waiting and does nothing.
#include "stage/Actor.h"

class MedrelBoss : public AreaActor {};
class MedrelBottle : public AreaActor {};
