#pragma once
// A block knocked out of the map that falls away, drawn by the block's own
// draw. An effect task of the current map; its launcher may lower the
// gravity before adding it.
#include "engine/Handle.h"
#include "engine/Task.h"
#include "stage/Block.h"
#include "stage/Camera.h"

class ThrownProp : public Task {
 public:
  ThrownProp() : Task(16, 16) {}

  // The block (shared) starts falling from its cell; the camera must
  // outlive the prop.
  void Launch(const Handle<Block>& thrown, Camera* stageCamera);
  void Update() override;
  void Draw() override;

  float vy = 0.0f;  // tiles a frame, y up
  float gravity = 0.0f;
  int column = 0;
  int row = 0;
  float y = 0.0f;  // tiles
  float x = 0.0f;
  Handle<Block> block;
  Camera* camera = nullptr;
};
