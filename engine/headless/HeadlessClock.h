#pragma once
// The headless engine's millisecond clock: it stands still until a test (or
// the headless window's Idle, 1 ms each) moves it.
#include <cstdint>

class HeadlessClock {
 public:
  static std::uint32_t Now() { return now_; }
  static void Set(std::uint32_t now) { now_ = now; }
  static void Advance(std::uint32_t milliseconds) { now_ += milliseconds; }

 private:
  static std::uint32_t now_;
};
