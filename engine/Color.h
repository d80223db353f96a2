#pragma once
// A 32-bit ARGB colour (alpha in the top byte, blue in the low byte) with the
// hue, chroma and value operations the game uses to shift colours round the
// hue circle.
#include <cstdint>

// The hue in [0, 360): 360 and its multiples fold to 0, negatives wrap up.
float WrapHue(float degrees);

class Color {
 public:
  explicit Color(std::uint32_t argb = 0) : argb(argb) {}
  virtual ~Color() = default;
  Color(const Color&) = default;
  Color& operator=(const Color&) = default;

  // Degrees from 0 to 360: a red whose green and blue are equal gets 360,
  // a grey 0.
  float Hue() const;
  int Chroma() const;  // max(r, g, b) - min(r, g, b)
  int Value() const;   // max(r, g, b)
  // Red, green and blue from a hue (any angle), chroma and value; alpha kept.
  void SetHsv(float hue, int chroma, int value);
  void RotateHue(float degrees);

  std::uint32_t argb;
};
