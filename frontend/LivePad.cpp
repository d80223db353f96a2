/*
 * Wraps gInputManager's pad, which must exist, in a Handle.
 */
#include "frontend/LivePad.h"

#include "engine/InputManager.h"

Handle<Controller> LivePad() { return Handle<Controller>(gInputManager->GetPad()); }
