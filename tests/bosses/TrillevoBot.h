#pragma once
// Trillevo fought as a careful person fights her: diving stomps from jumps
// onto her, dodging her notes and her landings (StompPlanner, on a copy of
// her played by her own code).
#include "tests/bosses/FightBot.h"

Tactics TrillevoTactics(StageRunner& runner);
