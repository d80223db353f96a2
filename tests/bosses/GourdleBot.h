#pragma once
// Gourdle fought from above: the player jumps up the ledges over its start
// during his entrance, waits at the top ledge's end until his barrage
// starts, steps off onto him and dives; on each bounce it keeps over
// his middle and dives again as it falls, until he is beaten (the dives
// that land in his hurt are absorbed, and a diving player is spared by
// bullets).
#include "tests/bosses/FightBot.h"

Tactics GourdleTactics();
