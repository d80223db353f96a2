#include "bosses/SceneTransition.h"

void SceneTransition::Start(int type, std::uint32_t drawOrder) {
  controller.Reset(new TransitionController(drawOrder));
  controller->Start(type, kFrames);
}

bool SceneTransition::Run() {
  if (!controller) return false;
  controller->Update();
  return controller->IsDead();
}

void SceneTransition::Draw() const {
  if (controller) controller->Draw();
}
