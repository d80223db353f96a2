#pragma once
// The four quarters of a broken ice block, thrown up and spinning until each
// leaves the view. The debris is one effect task that runs its fragments and
// dies with the last of them.
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "stage/Camera.h"
#include "stage/FragmentBurst.h"
#include "stage/TumblingSprite.h"

class IceFragment : public Task {
 public:
  IceFragment() : Task(0xF000, 0xF000) {}
  void Update() override;
  void Draw() override;

  TumblingSprite body;
  Drawable picture;
};

class IceDebris : public FragmentBurst<IceFragment, 4> {
 public:
  // The block's bottom-left corner in tiles.
  void Init(float x, float y, const Handle<Camera>& stageCamera);
  // piece 0 upper left, 1 upper right, 2 lower left, 3 lower right.
  void InitPiece(float x, float y, int piece, const Handle<Camera>& stageCamera);
};
