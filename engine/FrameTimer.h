#pragma once
// The game's millisecond clock, published in gFrameTimer. The platform gives
// the clock: the multimedia timer at its finest period (or the tick count
// where that is coarse) in the product, a clock that tests move by hand in
// the headless engine.
#include <cstdint>
#include <memory>

class MillisecondClock {
 public:
  virtual ~MillisecondClock() = default;
  virtual std::uint32_t Now() = 0;  // wraps after 49.7 days
};

// Made by the linked platform.
std::unique_ptr<MillisecondClock> CreateMillisecondClock();

class FrameTimer {
 public:
  FrameTimer();  // publishes gFrameTimer
  FrameTimer(const FrameTimer&) = delete;
  FrameTimer& operator=(const FrameTimer&) = delete;
  virtual ~FrameTimer();

  std::uint32_t Now() const { return clock_->Now(); }

 private:
  std::unique_ptr<MillisecondClock> clock_;
};

extern FrameTimer* gFrameTimer;
