#pragma once
// Gatrun fought as a careful person fights her: over the pipes to the one
// she hides in while she is down, on its top as she rises, and a hop that
// dives onto her top once she is up; clear of the shooters' bodies, and
// standing still for their bullets, or jumping over them, or diving through
// them (a diving player takes a bullet for points), whichever the bullets'
// straight flight leaves safe. The bot knows Kelvra's standing jump
// (StandingJump).
#include "tests/bosses/FightBot.h"

Tactics GatrunTactics(StageRunner& runner);

// Before the miss of the fight's run with a miss: a walk off pipe 0 into
// the water, since Gatrun herself never harms the player.
Tactics GatrunIntoTheWater(StageRunner& runner);
