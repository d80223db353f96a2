#pragma once
// Pyrell fought as a careful person fights him: riding the slab a little
// way from him on the pivot's side, a jump toward him steered in the air
// and a hip drop onto his top, timed so that the slab's tilt slides him
// outward while he is down; steered back onto the slab after the bounce;
// and no jump whose path meets his phoenix or his side. The bot foresees
// the slab, Pyrell and the phoenix by their own rules and plays Kelvra's
// moves on the slab and in the air as the player's code does.
#include "tests/bosses/FightBot.h"

Tactics PyrellTactics(StageRunner& runner);
