#pragma once
// A boss's defeat: the end of its fight, the other actors of its area, and
// the hand-over of the stage to the course clear in its boss mode (shared
// with the knife enemy). All act on the running stage (gGameState) and its
// current map.
#include "actors/CourseClearHandOver.h"

class Actor;

// The fight's end, on the first fight update that finds no hits left: phase
// kBossDefeat, the current map's bullets emptied when clearBullets is set
// (bosses that fire them), the music stopped and the phase frame counter 0.
void EndFight(int& phase, unsigned int& counter, bool clearBullets);

// Every actor of the current map but the boss itself (told apart by its
// weak self handle) goes to kActorFinished: the play loop removes them.
void DefeatEveryOtherActor(const Actor& boss);
