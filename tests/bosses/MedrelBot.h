#pragma once
// Medrel fought as a careful person fights her: climbing her capsules to a
// stomp on her head. Standing or riding, the bot tries some three dozen
// plans (stay, a step aside, hops and jumps of three heights drifting left
// or right, dives onto its own capsule's half with a long bounce after
// them) on a ghost of the player (PlayerGhost) in a copy of the bottle: her
// capsules and their kedamas copied and played by their own code, and her
// throws foreseen with a copy of her generator. It keeps the plan that
// stomps her, else the one that leaves it riding highest, and plays it to
// its landing.
#include "tests/bosses/FightBot.h"

Tactics MedrelTactics(StageRunner& runner);
