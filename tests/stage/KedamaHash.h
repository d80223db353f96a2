#pragma once
// The play state of a kedama (box, speeds, mode, counters, hit points and
// marks) folded into one number for the replay hash; 0 for other actors.
#include <cstdint>

#include "stage/Actor.h"

std::uint64_t KedamaStateHash(const Actor& actor);
