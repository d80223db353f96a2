#pragma once
// The knife thrower fought in its own arena.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class KnifeEnemy : public AreaActor {};
