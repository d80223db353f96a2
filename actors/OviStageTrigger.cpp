#include "actors/OviStageTrigger.h"

#include "actors/SceneTrigger.h"

void OviStageTrigger::Update() {
  if (state != kActorFinished && StartSceneIfFree(MakeScene<OviStageScene>)) state = kActorFinished;
}
