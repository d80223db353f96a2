#pragma once
// The four spinning pieces of a broken brick, thrown up and falling out of
// the view. The debris is an effect task; its fragments are run by it.
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "stage/Camera.h"

class BlockFragment : public Task {
 public:
  BlockFragment();
  // piece 0 upper left, 1 upper right, 2 lower left, 3 lower right.
  void Init(float column, float row, int piece, const Handle<Camera>& stageCamera);
  void Update() override;
  void Draw() override;

  float vx = 0.0f;  // pixels a frame, y upward
  float vy = 0.0f;
  float xOffset = 0.0f;
  float yOffset = 0.0f;
  Drawable drawable;
  Sprite base;     // the piece where it started, in stage pixels
  Sprite current;  // as drawn this frame, in view pixels
  WeakHandle<Camera> camera;
  int angle = 0;
};

class BlockDebris : public Task {
 public:
  BlockDebris() : Task(16, 16) {}
  void Init(float column, float row, const Handle<Camera>& stageCamera);
  void Update() override;
  void Draw() override;

  BlockFragment fragments[4];
};
