/*
 * Checks MersenneTwister against std::mt19937 output by output over several seeds, including 0 and
 * the largest 32-bit value. It then tests NextInt, NextReal and Scramble, which are built on the
 * same output sequence. NextInt takes its upper bound first and includes both bounds.
 */
#include "engine/MersenneTwister.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

TEST(MersenneTwister, EqualsTheReferenceGenerator) {
  for (std::uint32_t seed : {0u, 1u, 5489u, 19650218u, 0xFFFFFFFFu}) {
    MersenneTwister ours(seed);
    std::mt19937 reference(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.Next(), reference()) << "seed " << seed << " output " << i;
  }
  MersenneTwister standard(5489);
  // The standard fixes these for mt19937 with the default seed 5489: the first output, and
  // 4123659995 for the 10000th.
  EXPECT_EQ(standard.Next(), 3499211612u);
  for (int i = 1; i < 9999; ++i) standard.Next();
  EXPECT_EQ(standard.Next(), 4123659995u);  // the 10000th output
}

TEST(MersenneTwister, ReseedingStartsTheSequenceAgain) {
  MersenneTwister generator(7);
  std::uint32_t first = generator.Next();
  generator.Next();
  generator.Seed(7);
  EXPECT_EQ(generator.Next(), first);
}

TEST(MersenneTwister, NextIntTakesTheUpperBoundFirst) {
  MersenneTwister generator(42);
  std::mt19937 reference(42);
  for (int i = 0; i < 1000; ++i)  // a power-of-two span is the top bits
    ASSERT_EQ(generator.NextInt(7, 0), static_cast<int>(reference() >> 29));

  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    // Equal bounds always return that bound. NextInt(2, 0) must hit all of 0, 1 and 2 over 1000
    // draws, which shows the upper bound is included.
    EXPECT_EQ(generator.NextInt(5, 5), 5);
    int small = generator.NextInt(2, 0);
    seen.insert(small);
    int wide = generator.NextInt(64, -64);
    EXPECT_TRUE(wide >= -64 && wide <= 64) << wide;
    double real = generator.NextReal(14);
    EXPECT_TRUE(real >= 0.0 && real < 14.0) << real;
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(MersenneTwister, ScrambleXorsTheLowByteOfEachOutput) {
  std::uint8_t bytes[5] = {0, 0, 0, 0xFF, 0x12};
  MersenneTwister generator(99);
  generator.Scramble(bytes, sizeof(bytes));
  std::mt19937 reference(99);
  const std::uint8_t plain[5] = {0, 0, 0, 0xFF, 0x12};
  // Byte i is XORed with the low byte of the generator's i-th output, in order.
  for (std::uint8_t i = 0; i < 5; ++i) EXPECT_EQ(bytes[i], static_cast<std::uint8_t>(plain[i] ^ reference()));
}

}  // namespace
