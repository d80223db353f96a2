#pragma once
// The Gatrun fight over her nine pipes.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class GatrunBoss : public AreaActor {};
