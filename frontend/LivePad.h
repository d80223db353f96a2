#pragma once
// The live controller that the front-end scenes and the game scene switch
// read: the input manager's pad, which must exist.
#include "engine/Controller.h"
#include "engine/Handle.h"

Handle<Controller> LivePad();
