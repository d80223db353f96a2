#pragma once
// Hopsa fought as a careful person fights her in her arena: up on the
// ledge she cannot hop onto, the counted bolts driven in one after another
// (a jump and a hip drop each, while no mallet is coming down on the
// bolt's column), out of a driven bolt's shaft with a jump to the side,
// and a step aside from every mallet in flight that would come down on the
// spot where Kelvra stands or is going.
#include "tests/bosses/FightBot.h"

Tactics HopsaTactics(StageRunner& runner);

// Hopsa knocked out instead: the orb form from the block over the ledge's
// left end (a bump, then the rolling orb met), and lobs from the ledge that
// come down on her at its foot, with the same steps aside from mallets.
Tactics HopsaKnockOutTactics(StageRunner& runner);
