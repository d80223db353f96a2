#pragma once
// FNV-1a over the bytes of each value, for the play-state hash of the
// record-and-replay checks. Whole numbers count as 64 bits, so that a count
// held in a std::size_t hashes the same on 32-bit and 64-bit builds: kept
// hashes hold for every target.
#include <cstdint>
#include <cstring>
#include <type_traits>

class StateHasher {
 public:
  template <class T> void Add(const T& value) {
    static_assert(std::is_arithmetic<T>::value || std::is_enum<T>::value, "plain values only");
    if constexpr (std::is_floating_point<T>::value) {
      AddBytes(value);
    } else {
      AddBytes(static_cast<std::int64_t>(value));
    }
  }
  template <class T, class... More> void Add(const T& value, const More&... more) {
    Add(value);
    Add(more...);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  template <class T> void AddBytes(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 0x100000001B3ull;
  }

  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};
