#pragma once
// Ovi fought as a careful person fights him: Kelvra waits on top of a raised
// pillar whose twin, on the far side of the moon, lies where Ovi will stand,
// and dives onto it when the twin would rise under him; she jumps, crouches
// or runs out of the way of his wind. The bot passes the talk (button 7)
// and foresees the flight on a second play field, a copy of the scene's
// (Ovi's generator copied too), played by the game's own code.
#include "tests/bosses/FightBot.h"

Tactics OviTactics(StageRunner& runner);
