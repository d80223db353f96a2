#pragma once
// An actor with a box of its own size (tiles, y up), placed by its
// bottom-left corner.
#include "stage/Actor.h"

class BoxActor : public AreaActor {
 public:
  BoxActor(float width, float height) : width(width), height(height) {}

  // The box with its bottom-left corner at (x, y).
  void PlaceBox(float boxLeft, float boxBottom) {
    left = boxLeft;
    right = boxLeft + width;
    bottom = boxBottom;
    top = boxBottom + height;
  }
  float CentreX() const { return (left + right) * 0.5f; }

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float width;
  float height;
};
