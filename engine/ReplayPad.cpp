/*
 * Past the last frame the read fails, and current_ keeps the last frame.
 */
#include "engine/ReplayPad.h"

void ReplayPad::Update() {
  if (!playing_) return;
  KeepPrevious();
  PadFrame frame;
  if (ReadPadFrame(frames_.Data(), frames_.Size(), position_, frame)) {
    position_ += kPadFrameBytes;
    UnpackPadFrame(frame, current_);
  }
}
