/*
 * Loads Pyrell's talk script. Each update then either settles the frozen player or runs the
 * script.
 */
#include "bosses/PyrellScene.h"

#include "stage/Camera.h"
#include "stage/Player.h"

PyrellScene::PyrellScene(const Handle<Controller>& input) { LoadScript(input, "Data\\Event\\PyrelliEvent.dat"); }

void PyrellScene::Update() {
  CountFrame();
  if (stage == kSettling) {
    if (stageCounter == 1) player->Freeze();
    player->Update();
    if (stageCounter == kSettleFrames) {
      EnterStage(kTalking);
      script->started = 1;
    }
    return;
  }
  // Returns here while the script goes on; its end finishes the scene and returns control to the
  // player.
  if (!RunScript()) return;
  finished = 1;
  player->Unfreeze();
}

void PyrellScene::Draw() {
  DrawField(true);
  DrawEffects();
  player->Draw(camera->viewX, camera->viewY);
  if (stage == kTalking) DrawScript();
}
