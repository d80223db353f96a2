#pragma once
// The Quenta sisters fought as a careful person fights them: from a
// standstill, a jump whose head meets the bottom of a lift while its sister
// can be hurt; a walk to the place from which the earliest such jump
// starts; a step aside from bullets, sisters and low lifts; off a lift when
// one carries her. The bot foresees the circle by the boss's own rules,
// the bullets in flight and the fans to come, and knows Kelvra's standing
// jump (StandingJump).
#include "tests/bosses/FightBot.h"

Tactics QuentaTactics(StageRunner& runner);
