#pragma once
// The stage camera's view origin in tiles (left and bottom edge of the 20 x 15
// tile view). Stand-in until the camera with its follow and ease takes this
// file over with the same names.
#include "engine/Task.h"

class Camera : public Task {
 public:
  Camera() : Task(1, 0) {}

  float viewX = 0.0f;
  float viewY = 0.0f;
};
