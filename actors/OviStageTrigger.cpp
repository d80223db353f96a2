/*
 * Starts the Ovi stage scene when the slot is free, retrying each frame, and then finishes itself.
 */
#include "actors/OviStageTrigger.h"

#include "actors/SceneTrigger.h"
#include "bosses/OviStageScene.h"

void OviStageTrigger::Update() {
  if (state != kActorFinished && StartSceneIfFree(MakeScene<OviStageScene>)) state = kActorFinished;
}
