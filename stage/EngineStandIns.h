#pragma once
// Engine services that the stage world calls while they are still being
// built elsewhere: bitmap text. A recording stand-in with the engine's own
// names and calls, so the stage code stays as it is when the engine's class
// replaces this file.
#include <cstdint>
#include <string>

class Transform2D;

class BitmapText {
 public:
  void SetLayout(float size, float step, int align) {
    glyphSize = size;
    advance = step;
    alignment = align;
  }
  void SetNumber(int value, int digits, char pad) {
    text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), pad);
  }
  void Draw(float x, float y, std::uint32_t colour, const Transform2D* transform) {
    (void)transform;
    drawnX = x;
    drawnY = y;
    drawnColour = colour;
    ++drawCount;
  }

  int alignment = 0;
  float advance = 0.0f;
  float glyphSize = 0.0f;
  std::string text;
  float drawnX = 0.0f;
  float drawnY = 0.0f;
  std::uint32_t drawnColour = 0;
  int drawCount = 0;
};
