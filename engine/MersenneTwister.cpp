/*
 * Produces MT19937 output. Seed fills the 624-word state, and Next hands out tempered words,
 * regenerating the whole state through Twist every 624 outputs. NextReal, NextInt and Scramble all
 * draw from Next, so any of them advances the same sequence.
 */
#include "engine/MersenneTwister.h"

namespace {
constexpr int kShift = 397;
constexpr std::uint32_t kMatrix = 0x9908B0DFu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7FFFFFFFu;

// Joins the top bit of one word with the low 31 bits of the next, shifts right once and XORs in
// kMatrix when the joined word is odd.
std::uint32_t Mix(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
  std::uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
  return far ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
}
}  // namespace

void MersenneTwister::Seed(std::uint32_t seed) {
  state_[0] = seed;
  for (int i = 1; i < kStateSize; ++i)
    state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  // left_ at 1 makes the first Next call twist before any word is read.
  left_ = 1;
  next_ = 0;
}

void MersenneTwister::Twist() {
  for (int i = 0; i < kStateSize; ++i)
    state_[i] = Mix(state_[i], state_[(i + 1) % kStateSize], state_[(i + kShift) % kStateSize]);
  left_ = kStateSize;
  next_ = 0;
}

std::uint32_t MersenneTwister::Next() {
  if (--left_ == 0) Twist();
  std::uint32_t y = state_[next_++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

double MersenneTwister::NextReal(std::uint32_t n) {
  return static_cast<double>(Next()) * static_cast<double>(n) * (1.0 / 4294967296.0);
}

int MersenneTwister::NextInt(int hi, int lo) {
  std::uint32_t span = static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo) + 1u;
  // NextReal(1) lies in [0, 1), so step runs from 0 to span-1; e.g. NextInt(6, 1) gives span 6 and
  // a result from 1 to 6.
  auto step = static_cast<std::uint32_t>(NextReal(1) * static_cast<double>(span));
  return static_cast<int>(static_cast<std::uint32_t>(lo) + step);
}

void MersenneTwister::Scramble(std::uint8_t* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) bytes[i] ^= static_cast<std::uint8_t>(Next());
}
