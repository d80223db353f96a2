#pragma once
// The player's death picture during a miss. Stand-in until the stage effects
// take this file over with the same names: it keeps where it was put and
// draws nothing.
#include <cstdint>

#include "engine/Handle.h"
#include "engine/Task.h"
#include "stage/Camera.h"

class MissEffect : public Task {
 public:
  MissEffect() : Task(0xF000, 0xF000) {}

  void InitWithCamera(float newCentreX, float newBottom, std::uint8_t, const Handle<Camera>& stageCamera) {
    Init(newCentreX, newBottom, 0);
    camera.Assign(stageCamera);
  }
  void Init(float newCentreX, float newBottom, std::uint8_t) {
    centreX = newCentreX;
    bottom = newBottom;
  }

  float centreX = 0.0f;
  float bottom = 0.0f;
  WeakHandle<Camera> camera;
};
