#pragma once
// The Chronel fight with its time stop.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class ChronelBoss : public AreaActor {};
