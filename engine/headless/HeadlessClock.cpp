/*
 * Gives the engine a clock whose Now reads HeadlessClock's one static time, so every clock made
 * shares it.
 */
#include "engine/headless/HeadlessClock.h"

#include "engine/FrameTimer.h"

std::uint32_t HeadlessClock::now_ = 0;

namespace {

class ManualClock : public MillisecondClock {
 public:
  std::uint32_t Now() override { return HeadlessClock::Now(); }
};

}  // namespace

std::unique_ptr<MillisecondClock> CreateMillisecondClock() { return std::make_unique<ManualClock>(); }
