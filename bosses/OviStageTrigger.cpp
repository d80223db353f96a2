/*
 * Installs OviStageScene once: it retries each update until StartSceneIfFree succeeds.
 */
#include "bosses/OviStageTrigger.h"

#include "bosses/OviStageScene.h"
#include "bosses/SceneTrigger.h"

void OviStageTrigger::Update() {
  if (state != kActorFinished && StartSceneIfFree(MakeScene<OviStageScene>)) state = kActorFinished;
}
