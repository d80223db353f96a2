/*
 * Holds at most one transition controller, made anew by each Start; Run and Draw do nothing while
 * none is held.
 */
#include "bosses/SceneTransition.h"

void SceneTransition::Start(int type, std::uint32_t drawOrder, int frames) {
  controller.Reset(new TransitionController(drawOrder));
  controller->Start(type, frames);
}

bool SceneTransition::Run() {
  if (!controller) return false;
  controller->Update();
  return controller->IsDead();
}

void SceneTransition::Draw() const {
  if (controller) controller->Draw();
}
