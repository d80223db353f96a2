#pragma once
// Varnel fought as a careful person fights it: a white kedama stomped and
// lifted, carried on to wake Varnel and held facing the side its next swoop
// comes from, so that the swoop runs into it; without a kedama, a jump over
// a swoop that would meet her, and a walk to the next kedama. The bot
// foresees Varnel on a copy of it (with a copy of its generator).
#include "tests/bosses/FightBot.h"

Tactics VarnelTactics(StageRunner& runner);
