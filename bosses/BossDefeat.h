#pragma once
// A boss's defeat: the end of its fight, the other actors of its area, and
// the hand-over of the stage to the course clear in its boss mode. All act
// on the running stage (gGameState) and its current map.
class Actor;

// The fight's end, on the first fight update that finds no hits left: phase
// kBossDefeat, the current map's bullets emptied when clearBullets is set
// (bosses that fire them), the music stopped and the phase frame counter 0.
void EndFight(int& phase, unsigned int& counter, bool clearBullets);

// Every actor of the current map but the boss itself (told apart by its
// weak self handle) goes to kActorFinished: the play loop removes them.
void DefeatEveryOtherActor(const Actor& boss);

// The goal and boss-clear flags, and the two course-clear pictures: a plain
// copy of the screen (TextureManager::CaptureScreen(0, 0, false)) and one
// tinted 50 % toward hue 41. The play state sees the goal flag in the same
// frame and starts the course clear, which shows the two pictures. Safe to
// call in every update from then on.
void HandOverToCourseClear();

// The two halves of the hand-over, for a boss that takes the pictures one
// update before it raises the flags.
void StoreCourseClearPictures();
void RaiseBossClearFlags();
