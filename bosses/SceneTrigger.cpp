/*
 * A two-column strip, half a tile high and inset an eighth at each end, wakes once near the view
 * and finishes when its scene starts.
 */
#include "bosses/SceneTrigger.h"

void SceneTrigger::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  left = static_cast<float>(column) + 0.125f;
  right = static_cast<float>(column) + 1.875f;
  bottom = static_cast<float>(row);
  top = bottom + 0.5f;
}

bool SceneTrigger::StartWhenNear() {
  if (state == kActorWaiting && IsNearView(left, top, right, bottom, 1.5f)) state = kActorActive;
  // Until a scene starts, this is retried on every update.
  return state == kActorActive && StartSceneIfFree(make_);
}

void SceneTrigger::Update() {
  if (StartWhenNear()) state = kActorFinished;
}
