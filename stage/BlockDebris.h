#pragma once
// The four spinning pieces of a broken brick, thrown up and falling out of
// the view. The debris is an effect task; its fragments are run by it.
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "stage/Camera.h"
#include "stage/FragmentBurst.h"
#include "stage/TumblingSprite.h"

class BlockFragment : public Task {
 public:
  BlockFragment();
  // piece 0 upper left, 1 upper right, 2 lower left, 3 lower right.
  void Init(float column, float row, int piece, const Handle<Camera>& stageCamera);
  void Update() override;
  void Draw() override;

  TumblingSprite body;
  Drawable drawable;
};

class BlockDebris : public FragmentBurst<BlockFragment, 4> {
 public:
  void Init(float column, float row, const Handle<Camera>& stageCamera);
};
