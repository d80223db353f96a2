#pragma once
// Mondri fought as a careful person fights her: stomps from jumps onto her
// while she stands, shoots or dives, her bullets and shots dodged
// (StompPlanner, on a copy of her played by her own code).
#include "tests/bosses/FightBot.h"

Tactics MondriTactics(StageRunner& runner);
