#pragma once
// How a beaten trick boss leaves: frames counted on its counter, the fall
// sound at one frame and, from another on, the goal and boss-clear flags
// that start the boss course clear in the same frame.
#include <functional>

#include <gtest/gtest.h>

#include "tests/bosses/BossBench.h"

inline void ExpectFallThenHandOver(BossBench& bench, const std::function<unsigned int()>& counter, unsigned int fall,
                                   unsigned int handOver) {
  bench.FramesUntil([&] { return counter() == fall - 1; }, static_cast<int>(fall) + 10);
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 0);
  bench.Frame();
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 1) << "at " << fall;
  bench.FramesUntil([&] { return counter() == handOver - 1; }, static_cast<int>(handOver) + 10);
  EXPECT_EQ(bench.State().goalFlag, 0);
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver()) << "at " << handOver;
}
