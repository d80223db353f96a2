#pragma once
// Frimla fought as a careful person fights her: her leaps are drawn over
// ice that, broken once, will let her through on her next drop there, so
// that she breaks two neighbouring columns in two drops and falls through
// them in a third (or sooner); meanwhile the bot keeps clear of her drops
// and jumps her bullets. Each update it tries a dozen short plans (buttons
// held for a few frames or for the whole look ahead) on a ghost of the
// player (PlayerGhost) against a forecast of her and of the bullets, and
// takes the first frame of the best plan that comes to no harm.
#include "tests/bosses/FightBot.h"

Tactics FrimlaTactics(StageRunner& runner);
