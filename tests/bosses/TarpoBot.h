#pragma once
// Tarpo fought as a careful person fights her: from a standstill, a jump
// that comes down on her top; a jump or a run away when she would hit;
// otherwise a walk to the place from which the earliest such jump starts.
// The bot foresees her on a copy of her (with a copy of her generator),
// played by her own code, and knows Kelvra's standing jump (StandingJump).
#include "tests/bosses/FightBot.h"

Tactics TarpoTactics(StageRunner& runner);
