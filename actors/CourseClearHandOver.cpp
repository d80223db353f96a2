/*
 * Writes the end of a stage into the shared game state: the hand-over raises the goal and
 * boss-clear flags first, then captures both course-clear pictures; each half can also be called
 * on its own.
 */
#include "actors/CourseClearHandOver.h"

#include "engine/TextureManager.h"
#include "stage/GameState.h"

void HandOverToCourseClear() {
  RaiseBossClearFlags();
  StoreCourseClearPictures();
}

void StoreCourseClearPictures() {
  gGameState->screenPicture1 = gTextureManager->CaptureScreen(0, 0, false);
  gGameState->screenPicture2 = gTextureManager->CaptureScreen(41, 50, true);
}

void RaiseBossClearFlags() {
  gGameState->goalFlag = 1;
  gGameState->bossClear = 1;
}
