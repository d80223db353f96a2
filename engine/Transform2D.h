#pragma once
// A 2 x 3 affine matrix with a colour that modulates the corner colours of
// the sprites it is applied to: x' = m00 x + m01 y + m02, y' = m10 x + m11 y + m12.
#include <cstdint>

class Sprite;

// Channel by channel a x b / 256; white on either side passes the other
// side unchanged (the general rule would turn white x white into 0xFE).
std::uint32_t ModulateColor(std::uint32_t a, std::uint32_t b);

class Transform2D {
 public:
  Transform2D() = default;  // identity, white

  // The three setters keep the colour.
  void SetScale(float sx, float sy, float cx, float cy);
  void SetTranslation(float tx, float ty);
  // About (cx, cy); angle in 4096ths of a turn.
  void SetRotation(int angle, float cx, float cy);

  // out = this x other: other is applied first. Returns out.
  Transform2D& Combine(Transform2D& out, const Transform2D& other) const;
  // out becomes a new default sprite with the given sprite's corners moved
  // and colours modulated; depths and texture rectangle copied. Returns out.
  Sprite& Apply(Sprite& out, const Sprite& sprite) const;
  void ApplyInPlace(Sprite& sprite) const;

  float m00 = 1.0f;
  float m01 = 0.0f;
  float m02 = 0.0f;
  float m10 = 0.0f;
  float m11 = 1.0f;
  float m12 = 0.0f;
  std::uint32_t colour = 0xFFFFFFFF;
};
