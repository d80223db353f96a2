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
  // The box moved, its size kept: the top follows the bottom, the right the
  // left.
  void SetBottom(float newBottom) {
    bottom = newBottom;
    top = newBottom + height;
  }
  void SetLeft(float newLeft) {
    left = newLeft;
    right = newLeft + width;
  }
  // The box centred on centreX, standing on newBottom.
  void PlaceCentred(float centreX, float newBottom) {
    SetLeft(centreX - width * 0.5f);
    SetBottom(newBottom);
  }
  float CentreX() const { return (left + right) * 0.5f; }
  // The box (bottom-left corner, size) overlaps this one; touching edges
  // do not count.
  bool Meets(float otherLeft, float otherBottom, float otherWidth, float otherHeight) const {
    return otherLeft < right && otherLeft + otherWidth > left && otherBottom < top &&
           otherBottom + otherHeight > bottom;
  }

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float width;
  float height;
};
