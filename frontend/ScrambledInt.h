#pragma once
// A 32-bit value that is never kept plain in memory (scores of the map), so
// that a memory editor cannot find it by its value. Files hold plain values.
#include <cstdint>

class ScrambledInt {
 public:
  ScrambledInt() { Set(0); }
  explicit ScrambledInt(std::uint32_t value) { Set(value); }
  virtual ~ScrambledInt() = default;

  void Set(std::uint32_t value) { stored_ = Swap(value) ^ kKey; }
  std::uint32_t Get() const { return Swap(stored_ ^ kKey); }

 private:
  static constexpr std::uint32_t kKey = 0x6C2B9E53u;
  static constexpr std::uint32_t kSwapped = 0x5Au;  // these bits of the low byte trade places with the high byte's

  // Its own inverse.
  static std::uint32_t Swap(std::uint32_t value) {
    const std::uint32_t low = value & kSwapped;
    const std::uint32_t high = (value >> 24) & kSwapped;
    return (value & ~(kSwapped | kSwapped << 24)) | low << 24 | high;
  }

  std::uint32_t stored_ = 0;
};
