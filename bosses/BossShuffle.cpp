/*
 * Shuffles a boss table in place, drawing each swap from the given generator.
 */
#include "bosses/BossShuffle.h"

#include <utility>

void ShuffleTable(int* table, int count, MersenneTwister& random) {
  for (int i = 0; i < count; ++i) std::swap(table[i], table[i + random.NextInt(count - 1 - i, 0)]);
}
