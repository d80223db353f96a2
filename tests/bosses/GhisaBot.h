#pragma once
// Ghisa fought as a careful person fights her: a low cyan kedama stomped
// and lifted; then, facing her (she stops while watched), a walk up to just
// short of her, a glance away for two frames that lets her blush, and a
// turn back that swings the kedama into her; a step back while she grows.
// Free kedamas that would touch Kelvra are jumped over or stomped, and she
// is kept watched whenever she could touch Kelvra while fully chasing.
#include "tests/bosses/FightBot.h"

Tactics GhisaTactics(StageRunner& runner);
