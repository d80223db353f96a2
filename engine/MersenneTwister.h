#pragma once
// The MT19937 generator: the game's random decisions (seeded from game state,
// so replays repeat them) and the keystreams of archives and data files.
#include <cstddef>
#include <cstdint>

class MersenneTwister {
 public:
  explicit MersenneTwister(std::uint32_t seed) { Seed(seed); }

  void Seed(std::uint32_t seed);
  void Twist();
  std::uint32_t Next();
  // Next() * n / 2^32: a real in [0, n).
  double NextReal(std::uint32_t n);
  // A whole number from lo to hi, both included; the upper bound comes first.
  int NextInt(int hi, int lo);
  // XORs each byte with the low 8 bits of the next output (scrambling and
  // unscrambling are the same operation).
  void Scramble(std::uint8_t* bytes, std::size_t count);

 private:
  static constexpr int kStateSize = 624;
  std::uint32_t state_[kStateSize];
  int left_;
  int next_;
};
