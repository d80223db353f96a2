#pragma once
// A stage background: a full-screen picture drawn before everything else
// of a stage, moving with the camera or, with no camera attached, with a
// counter that its holder advances. Backgrounds only read the game (the
// camera, one of them the player's box) and draw their own random numbers:
// whatever they do, a replay plays the same.
#include <cstdint>

#include "engine/Handle.h"
#include "stage/Camera.h"

class Drawable;
class Sprite;

// The view origin every background draws from: cx and cy in tiles, sx and
// sy the same in view pixels.
struct ScrollView {
  float cx;
  float cy;
  float sx;
  float sy;
};

class Background {
 public:
  virtual ~Background() = default;
  // The base update counts frames.
  virtual void Update() { frameCount += 1; }
  virtual void Draw() = 0;

  // The camera's view origin when one is attached, else the scroll counter
  // (one pixel per unit) horizontally and 0 vertically.
  ScrollView Scroll() const;

  std::int32_t scrollCounter = 0;
  Handle<Camera> camera;
  std::int32_t frameCount = 0;
};

// The image of a path from the texture cache bound to a drawable.
void LoadTexture(Drawable& drawable, const char* path, std::uint8_t wrap, std::uint8_t mirror);
// Adds du to both u and dv to both v of the sprite's texture rectangle.
void ShiftTexture(Sprite& sprite, float du, float dv = 0.0f);
// Draws a copy of the sprite moved by (dx, dy) through a Transform2D
// translation, with colour and blend mode 0.
void DrawMoved(Drawable& drawable, const Sprite& sprite, float dx, float dy);
