#pragma once
// A 32-bit value kept as four bytes each XORed with one mask byte (the map's
// cell states), so that a memory editor cannot find it by its value.
#include <cstdint>

class MaskedInt {
 public:
  MaskedInt() { Set(0); }
  virtual ~MaskedInt() = default;

  void Set(std::int32_t value) {
    const auto plain = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_[i] = static_cast<std::uint8_t>((plain >> (8 * i)) ^ kMask);
  }
  std::int32_t Get() const {
    std::uint32_t plain = 0;
    for (int i = 0; i < 4; ++i) plain |= static_cast<std::uint32_t>(bytes_[i] ^ kMask) << (8 * i);
    return static_cast<std::int32_t>(plain);
  }

 private:
  static constexpr std::uint8_t kMask = 0xA5;
  std::uint8_t bytes_[4] = {};
};
