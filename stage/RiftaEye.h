#pragma once
// One of the Rifta background's eyes: a white, a pupil and a lid that drift
// across the view with a share of the camera's movement; the pupil looks
// toward the player while a stage runs.
#include <cstdint>

#include "engine/Drawable.h"

class RiftaEye {
 public:
  RiftaEye() = default;
  virtual ~RiftaEye() = default;

  // Loads the three images; width is twice the height.
  void Init(float x, float y, float width, float height);
  void SetMotion(float speedX, float speedY, float parallaxX, float parallaxY);
  void Update() { count += 1; }
  // Camera origin in tiles.
  void Draw(float cameraX, float cameraY);

  Drawable pupil;
  Drawable lid;
  Drawable white;
  float x = 0.0f;
  float y = 0.0f;
  float height = 0.0f;
  float width = 0.0f;
  float parallaxX = 0.0f;
  float parallaxY = 0.0f;
  float speedX = 0.0f;
  float speedY = 0.0f;
  std::int32_t count = 0;
};
