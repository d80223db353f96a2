/*
 * The encounter's stages are checked in order within one update, so a stage entered there runs at
 * once. The fade is set up in the constructor but runs only in the last stage. When the fade
 * completes, the stage is left uncleared.
 */
#include "bosses/DuskelScene.h"

#include "engine/MusicManager.h"
#include "stage/GameState.h"

namespace {

constexpr std::uint32_t kTransitionOrder = 1;

}  // namespace

DuskelScene::DuskelScene(const Handle<Controller>& input) {
  LoadScript(input, "Data\\Event\\DuskelEvent.dat");
  transition.Start(kSceneFade, kTransitionOrder, kFadeFrames);
}

void DuskelScene::Update() {
  CountFrame();
  // A stage begun in an update also runs in it.
  if (stage == kPanning) {
    camera->MoveTo(kPanX, 0.0f, kPanFrames);
    player->Freeze();
    stage = kSettling;
  }
  if (stage == kSettling && camera->IsSettled()) EnterStage(kWaiting);
  if (stage == kWaiting && stageCounter > kWaitFrames) EnterStage(kTalking);
  if (stage == kTalking && RunScript()) EnterStage(kFading);
  if (stage == kFading && transition.Run()) {
    finished = 1;
    gMusicManager->Stop();
    gMusicManager->ClearPreloaded();
    gGameState->result = 0;
    gGameState->leave = 1;
  }
  // The frozen player still falls and lands.
  player->Update();
  camera->FollowPlayer();
}

void DuskelScene::Draw() {
  const TransitionController* fade = transition.controller.Get();
  // Once the fade's controller reports dead, nothing more is drawn.
  if (fade != nullptr && fade->IsDead()) return;
  DrawField(true);
  DrawEffects();
  player->Draw(camera->viewX, camera->viewY);
  if (stage == kTalking) DrawScript();
  if (stage == kFading) transition.Draw();
}
