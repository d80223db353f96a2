// The product's clock: timeGetTime at the system's finest timer period when
// that is below 10 ms, otherwise GetTickCount.
#include <windows.h>

#include <mmsystem.h>

#include "engine/FrameTimer.h"

namespace {

class MultimediaClock : public MillisecondClock {
 public:
  MultimediaClock() {
    if (timeGetDevCaps(&caps_, sizeof(caps_)) == TIMERR_NOERROR && caps_.wPeriodMin < 10) {
      precise_ = true;
      timeBeginPeriod(caps_.wPeriodMin);
    } else {
      caps_.wPeriodMin = 1;
    }
  }
  ~MultimediaClock() override {
    if (precise_) timeEndPeriod(caps_.wPeriodMin);
  }

  std::uint32_t Now() override { return precise_ ? timeGetTime() : GetTickCount(); }

 private:
  bool precise_ = false;
  TIMECAPS caps_ = {};
};

}  // namespace

std::unique_ptr<MillisecondClock> CreateMillisecondClock() { return std::make_unique<MultimediaClock>(); }
