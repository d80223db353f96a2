/*
 * Converts between packed ARGB and hue, chroma and value. Hue picks its 60-degree sector from
 * which channel is largest and which is smallest; SetHsv reverses this by choosing a sector from
 * the wrapped hue and placing value, value - chroma and one intermediate channel. RotateHue chains
 * the two, so chroma, value and alpha carry over.
 */
#include "engine/Color.h"

#include <algorithm>

namespace {

int Red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
int Green(std::uint32_t argb) { return (argb >> 8) & 0xFF; }
int Blue(std::uint32_t argb) { return argb & 0xFF; }

}  // namespace

float WrapHue(float degrees) {
  if (degrees >= 0.0f && degrees < 360.0f) return degrees;
  // 0.0027777778 is 1/360, and the cast truncates toward zero: -30 gives 0 turns, then 360 is
  // added, giving 330.
  int turns = static_cast<int>(degrees * 0.0027777778f);
  float wrapped = degrees - 360.0f * static_cast<float>(turns);
  if (degrees < 0.0f) wrapped += 360.0f;
  // -360 gives -1 turn, then 0, then 360 after the negative correction, which folds to 0.
  return wrapped == 360.0f ? 0.0f : wrapped;
}

float Color::Hue() const {
  int r = Red(argb), g = Green(argb), b = Blue(argb);
  int max = std::max({r, g, b});
  int min = std::min({r, g, b});
  float d = static_cast<float>(max - min);
  if (max == min) return 0.0f;
  // Ties for the maximum go to green, then blue, then red.
  if (g == max) return b == min ? 60.0f + 60.0f * (max - r) / d : 120.0f + 60.0f * (b - min) / d;
  if (b == max) return r == min ? 180.0f + 60.0f * (max - g) / d : 240.0f + 60.0f * (r - min) / d;
  return g == min ? 300.0f + 60.0f * (max - b) / d : 60.0f * (g - min) / d;
}

int Color::Chroma() const {
  int r = Red(argb), g = Green(argb), b = Blue(argb);
  return std::max({r, g, b}) - std::min({r, g, b});
}

int Color::Value() const { return std::max({Red(argb), Green(argb), Blue(argb)}); }

void Color::SetHsv(float hue, int chroma, int value) {
  float h = WrapHue(hue);
  int min = value - chroma;
  int sector = 0;
  while (sector < 5 && h >= 60.0f * static_cast<float>(sector + 1)) ++sector;
  // 0.016666668 is 1/60: hue 90 at chroma 200 is sector 1, with t = 30 * 200 / 60 = 100.
  int t = static_cast<int>((h - 60.0f * static_cast<float>(sector)) * static_cast<float>(chroma) * 0.016666668f);
  int r, g, b;
  switch (sector) {
    case 0: r = value, g = min + t, b = min; break;
    case 1: r = value - t, g = value, b = min; break;
    case 2: r = min, g = value, b = min + t; break;
    case 3: r = min, g = value - t, b = value; break;
    case 4: r = min + t, g = min, b = value; break;
    default: r = value, g = min, b = value - t; break;
  }
  // Only the low byte of each channel is kept, and the alpha byte of argb is left as it was.
  argb = (argb & 0xFF000000u) | (static_cast<std::uint32_t>(r & 0xFF) << 16) |
         (static_cast<std::uint32_t>(g & 0xFF) << 8) | static_cast<std::uint32_t>(b & 0xFF);
}

void Color::RotateHue(float degrees) { SetHsv(Hue() + degrees, Chroma(), Value()); }
