#pragma once
// A quad that drifts across the view at its own speed and with a share of
// the camera's movement, wrapping round to the other side as soon as it has
// left the view completely (clouds, petals).
#include <cstdint>

#include "engine/Drawable.h"

// One axis of a drifting quad: start + count x speed - camera x parallax x
// 32, brought back into view with a period of span + size (span: 640 or 480).
float DriftPosition(float start, float speed, std::int32_t count, float camera, float parallax, float size, float span);

class DriftSprite {
 public:
  DriftSprite() = default;
  virtual ~DriftSprite() = default;

  void Set(float x, float y, float width, float height, std::uint32_t colour);
  void SetMotion(float speedX, float speedY, float parallaxX, float parallaxY);
  void SetTexture(const char* path, std::uint8_t wrap);
  void Update() { count += 1; }
  // Camera origin in tiles; mirror turns the picture left to right.
  void Draw(float cameraX, float cameraY, bool mirror);

  Drawable drawable;
  float x = 0.0f;
  float y = 0.0f;
  float height = 0.0f;
  float width = 0.0f;
  float parallaxX = 0.0f;
  float parallaxY = 0.0f;
  float speedX = 0.0f;
  float speedY = 0.0f;
  std::int32_t count = 0;
  std::uint32_t colour = 0xFFFFFFFF;
};
