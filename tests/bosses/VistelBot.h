#pragma once
// Vistel fought as a careful person fights her: between her beams while
// they burn, then a few tiles from her with room behind, standing still as
// she runs in, and from there a jump that dives onto her top as she passes
// under; a jump over her when no dive lands, and away from under her when
// she drops from the ceiling. The bot foresees her on the floor and in her
// ring by her own rules, told again (running her would fire her beams), and
// knows Kelvra's standing jump (StandingJump).
#include "tests/bosses/FightBot.h"

Tactics VistelTactics(StageRunner& runner);
