#pragma once
// A drifting textured quad of one colour (clouds, petals).
#include <cstdint>

#include "engine/Drawable.h"
#include "stage/DriftMotion.h"

class DriftSprite : public DriftMotion {
 public:
  DriftSprite() = default;
  virtual ~DriftSprite() = default;

  void Set(float x, float y, float width, float height, std::uint32_t colour);
  void SetTexture(const char* path, std::uint8_t wrap);
  // Camera origin in tiles; mirror turns the picture left to right.
  void Draw(float cameraX, float cameraY, bool mirror);

  Drawable drawable;
  std::uint32_t colour = 0xFFFFFFFF;
};
