#pragma once
// Gourdle fought from above: the player jumps up the ledges over its start
// during his entrance, waits at the top ledge's end until his barrage
// starts, steps off onto him and dives; on each bounce it keeps over
// his middle and dives again as it falls, until he is beaten (the dives
// that land in his hurt are absorbed, and a diving player is spared by
// bullets).
#include "tests/bosses/FightBot.h"

Tactics GourdleTactics(StageRunner& runner);

// Before the miss of the fight's run with a miss: up the same ledges during
// his entrance and a running jump off the top one into him (touching him
// harms even then), so that his entrance starts over.
Tactics GourdleIntoHim(StageRunner& runner);

// A fight's input carried on through the ending that follows the last boss:
// OK every other frame there, which confirms its course clear and gives the
// picture show its six presses.
InputScript ThroughTheEnding(StageRunner& runner, InputScript fight);
