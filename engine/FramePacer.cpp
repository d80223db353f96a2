/*
 * The countdown runs 0, 2, 1, giving intervals of 16, 17, 17 ms.
 */
#include "engine/FramePacer.h"

bool FramePacer::IsFrameDue(std::uint32_t now) {
  // Unsigned subtraction keeps the interval right across the clock's wraparound.
  std::uint32_t elapsed = now - last_;
  if (elapsed < (countdown_ == 0 ? 16u : 17u)) return false;
  countdown_ = countdown_ == 0 ? 2 : countdown_ - 1;
  last_ = now;
  return true;
}

bool DrawCadence::AfterUpdate() {
  if (updatesSinceDraw_ >= frameSkip_) {
    updatesSinceDraw_ = 0;
    return true;
  }
  ++updatesSinceDraw_;
  return false;
}
