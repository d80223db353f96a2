#pragma once
// A controller whose buttons the test holds: each Update makes the held set
// the current frame (the last one becoming the previous), as a pad does.
#include <initializer_list>

#include "engine/ButtonController.h"
#include "engine/PadFrame.h"

inline PadFrame Buttons(std::initializer_list<int> buttons) {
  PadFrame frame = 0;
  for (int button : buttons) frame = static_cast<PadFrame>(frame | (1u << button));
  return frame;
}

class ScriptedPad : public ButtonController {
 public:
  void Hold(PadFrame frame) { held_ = frame; }
  void Update() override {
    KeepPrevious();
    UnpackPadFrame(held_, current_);
  }
  void Begin() override { ++begins; }

  int begins = 0;

 private:
  PadFrame held_ = 0;
};
