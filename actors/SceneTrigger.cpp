/*
 * A trigger strip 1.75 tiles wide and half a tile tall on its row. Once near the view, it tries to
 * start its scene on every update until StartSceneIfFree succeeds, then finishes.
 */
#include "actors/SceneTrigger.h"

void SceneTrigger::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  left = static_cast<float>(column) + 0.125f;
  right = static_cast<float>(column) + 1.875f;
  bottom = static_cast<float>(row);
  top = bottom + 0.5f;
}

void SceneTrigger::Update() {
  if (state == kActorWaiting && IsNearView(left, top, right, bottom, 1.5f)) state = kActorActive;
  if (state == kActorActive && StartSceneIfFree(make_)) state = kActorFinished;
}
