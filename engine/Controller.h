#pragma once
// The input source of play: a task that answers for 12 logical buttons
// (0 up, 1 down, 2 left, 3 right, 4 OK, 5 cancel, 6 and 7 further actions,
// 8 to 11 unbound). A plain Controller holds no button; the live pad and the
// replay pad derive from it.
#include "engine/Task.h"

class InputManager;
extern InputManager* gInputManager;  // set by the input manager while it lives

class Controller : public Task {
 public:
  static constexpr int kButtonCount = 12;

  Controller();  // update order 1, never drawn

  virtual bool IsDown(int button) const;
  virtual bool IsPressed(int button) const;
  virtual bool IsReleased(int button) const;
  virtual bool IsAnyDown() const;
  virtual void Begin() {}  // start of play
  virtual void End() {}    // end of play

 protected:
  InputManager* inputManager;
};
