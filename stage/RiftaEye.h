#pragma once
// One of the Rifta background's eyes: a white, a pupil and a lid that drift
// across the view with a share of the camera's movement; the pupil looks
// toward the player while a stage runs.
#include "engine/Drawable.h"
#include "stage/DriftMotion.h"

class RiftaEye : public DriftMotion {
 public:
  RiftaEye() = default;
  virtual ~RiftaEye() = default;

  // Loads the three images; width is twice the height.
  void Init(float x, float y, float width, float height);
  // Camera origin in tiles.
  void Draw(float cameraX, float cameraY);

  Drawable pupil;
  Drawable lid;
  Drawable white;
};
