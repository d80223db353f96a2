#pragma once
// Starts the darkness encounter once its box lies in the view itself (its
// bottom edge within the view's rows), then stays in the stage showing its
// picture, and never starts the scene again, not even after a miss.
#include "engine/Drawable.h"
#include "stage/Actor.h"

class DuskelSceneTrigger : public Actor {
 public:
  DuskelSceneTrigger() : picture(false) {}

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  Drawable picture;
};
