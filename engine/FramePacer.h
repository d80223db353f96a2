#pragma once
// Says when the next logic update is due: 16, 17, 17 ms in turn (50 ms per 3
// updates, 60 a second), each interval measured from the moment the last
// update was found due. A late update is not made up for: after a stall the
// game slows down instead of running several updates in a row.
#include <cstdint>

class FramePacer {
 public:
  // now: the frame timer's clock in milliseconds (wrapping).
  bool IsFrameDue(std::uint32_t now);

 private:
  std::uint32_t countdown_ = 0;
  std::uint32_t last_ = 0;
};

// Which updates are followed by a drawn frame: every (frameSkip + 1)-th.
class DrawCadence {
 public:
  explicit DrawCadence(int frameSkip) : frameSkip_(frameSkip) {}
  // Called after each update; true when a frame is to be drawn now.
  bool AfterUpdate();

 private:
  int frameSkip_;
  int updatesSinceDraw_ = 0;
};
