#include "frontend/LivePad.h"

// Until the input manager exists no button is ever held.
Handle<Controller> LivePad() {
  static Handle<Controller> idle(new Controller);
  return idle;
}
