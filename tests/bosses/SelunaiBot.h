#pragma once
// Selunai fought as a careful person fights her: right along the approach
// to the room change; in her room, in free flight, a shot every other
// frame from the left part of the room at her height, and a dodge of every
// bullet and laser foreseen over the next updates (their flight, the
// dragons' growth and the lasers' active windows; Kelvra's own moves played
// on a shadow of her by the game's Player code).
#include "tests/bosses/FightBot.h"

Tactics SelunaiTactics(StageRunner& runner);

// Before the miss of a run with a miss: right along the approach, then
// nothing in her room until she has hit Kelvra.
Tactics SelunaiUntilMiss(StageRunner& runner);
