#pragma once
// The part that Pad and ReplayPad share: the 12 button states of the current
// and the previous update, and the Controller queries over them.
#include "engine/Controller.h"
#include "engine/PadFrame.h"

static_assert(Controller::kButtonCount == kPadButtonCount, "a PadFrame holds every button");

class ButtonController : public Controller {
 public:
  bool IsDown(int button) const override;
  bool IsPressed(int button) const override;
  bool IsReleased(int button) const override;
  bool IsAnyDown() const override;

 protected:
  static bool IsButton(int button) { return button >= 0 && button < kButtonCount; }
  // Start of an update: what was current becomes previous.
  void KeepPrevious();
  // Nothing held, now or before.
  void ReleaseAll();

  bool previous_[kButtonCount] = {};
  bool current_[kButtonCount] = {};
};
