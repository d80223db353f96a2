#pragma once
// The shuffle of a boss's tables (attack orders, pipe orders).
#include "engine/MersenneTwister.h"

// Shuffles count entries in place, front to back: for each position i from
// 0 to count - 1, the entry at i is swapped with the one at
// i + NextInt(count - 1 - i, 0). The same generator state gives the same
// order, so a replay repeats it.
void ShuffleTable(int* table, int count, MersenneTwister& random);
