#pragma once
// Sabrel fought as a careful person fights her: a stomp while she walks
// flares her up, and Kelvra steps out of her first dash's way; for each
// dash at height 6 she stands on the floor under a platform's block, for
// one at height 10 on the platform under the block above, and jumps so that
// her head bumps the block as Sabrel runs over it; a low dash she waits out
// on a platform. Lying, Sabrel takes a dive from above. The ghost's bullets
// and Sabrel's harmful touches are foreseen and dodged. The bot foresees her
// moves on the map's blocks with a copy of her generator.
#include "tests/bosses/FightBot.h"

Tactics SabrelTactics(StageRunner& runner);
