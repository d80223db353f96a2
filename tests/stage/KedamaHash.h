#pragma once
// The play state of a kedama (box, speeds, mode, counters, hit points and
// marks) folded into one number for the replay hash; 0 for other actors.
#include <cstdint>

#include "stage/Actor.h"

std::uint64_t KedamaStateHash(const Actor& actor);

// The same for the special enemies and the triggers: the knife enemy, the
// chained kedama with its chain, the train with its history, the moon and
// shy kedamas, the triggers' boxes; one fixed number for other actors.
std::uint64_t SpecialActorHash(const Actor& actor);
