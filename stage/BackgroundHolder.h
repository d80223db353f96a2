#pragma once
// The owner of an area map's background. Stand-in until the stage
// backgrounds take this file over with the same names: it keeps what the
// area loader asked for and draws nothing.
#include "engine/Handle.h"
#include "stage/Camera.h"

class BackgroundHolder {
 public:
  virtual ~BackgroundHolder() = default;

  void Create(int kind, int variant) {
    createdKind = kind;
    createdVariant = variant;
  }
  void AttachCamera(const Handle<Camera>& newCamera) { camera = newCamera; }
  void Update() {}
  void Draw() {}

  int step = 0;
  int createdKind = -1;  // -1: no background
  int createdVariant = 0;
  Handle<Camera> camera;
};
