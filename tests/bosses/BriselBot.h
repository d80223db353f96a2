#pragma once
// Brisel fought as a careful person fights her. On the approach, right held
// to the frog's tongue. In the stomach: a standing jump that comes down on
// her top in her swoop; the action button held into her while she lies
// stunned; carried to the throat's foot and let go with up held; and all
// the while a step aside from every drop of acid foreseen to meet Kelvra.
// The bot foresees Brisel and her acid on copies of both, played by her own
// code, Kelvra's walk by the ground's rules and her jump by StandingJump.
#include "tests/bosses/FightBot.h"

Tactics BriselTactics(StageRunner& runner);
// Only the approach: right held until the tongue takes Kelvra; nothing in
// the stomach (where the acid soon finds her).
Tactics BriselApproach(StageRunner& runner);
