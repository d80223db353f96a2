#pragma once
// Chronel fought as a careful person fights her: the rock pushed rightward
// from its left side until it falls, stepping off its top whenever the player
// ends up there and jumping back over it from its right; and, before each
// update, the plan kept only when the ghost of the player that follows it
// stays clear of her knives and her body for the coming second; else the
// plan among a few moves (standing, walking, jumping) that is hit latest.
// The bot foresees her body by her own attack motions, with the choice of
// attack her generator will make.
#include "tests/bosses/FightBot.h"

Tactics ChronelTactics(StageRunner& runner);
