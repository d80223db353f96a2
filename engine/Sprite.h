#pragma once
// One textured quad in view units (the logical 640 x 480 screen, origin
// bottom left, y up) with a colour and a depth per corner and one texture
// rectangle. BuildVertices projects it through the GraphicsDevice's view
// rectangle into four back-buffer vertices; a depth pulls its corner toward
// the screen's centre by F / (depth + F), F = gPerspectiveFocus.
#include <cstdint>

#include "engine/Vertex.h"

struct ViewRect;

// An optional displacement of every projected corner (one boss's wave).
class ScreenWarp {
 public:
  virtual ~ScreenWarp() = default;
  // A point in back-buffer pixels to its displaced x and y.
  virtual float MapX(float x, float y) = 0;
  virtual float MapY(float x, float y) = 0;
};

struct ScreenPoint {
  float x;
  float y;
};

// Set by the first Sprite or SpriteGrid made (800 and the back buffer's
// centre), then fixed.
extern float gPerspectiveFocus;
extern ScreenPoint gScreenCentre;
void InitPerspective(float backBufferWidth, float backBufferHeight);
// Installed by its owner while it is active; null normally.
extern ScreenWarp* gScreenWarp;

// The projection of view units onto the back buffer through the view
// rectangle as it is at construction, shared by sprites and sprite grids.
class ViewProjection {
 public:
  ViewProjection(const ViewRect& view, float backBufferWidth, float backBufferHeight);

  // A point in back-buffer pixels (y down) and its rhw: 1 when flat,
  // otherwise the depth's pull toward gScreenCentre. The warp, when given,
  // moves the flat point before the pull.
  Vertex Project(float x, float y, float depth, ScreenWarp* warp) const;

 private:
  float left_;
  float top_;
  float scaleX_;
  float scaleY_;
};

struct TexRect {
  float left;
  float top;
  float right;
  float bottom;
};

class Sprite {
 public:
  // Corner order: 0 left-top, 1 right-top, 2 left-bottom, 3 right-bottom.
  static constexpr int kCorners = 4;

  // White, flat, the whole texture; bound to gGraphicsDevice's view and
  // back-buffer size (the device must exist).
  Sprite();
  Sprite(float left, float top, float right, float bottom);

  // top is the larger y.
  void SetRect(float left, float top, float right, float bottom);
  void SetDepth(float depth);
  void SetDepths(float d0, float d1, float d2, float d3);
  void SetColor(std::uint32_t colour);
  void SetColors(std::uint32_t c0, std::uint32_t c1, std::uint32_t c2, std::uint32_t c3);
  void SetAlpha(std::uint8_t alpha);
  void SetAlphas(std::uint8_t a0, std::uint8_t a1, std::uint8_t a2, std::uint8_t a3);
  void CopyFrom(const Sprite& other) { *this = other; }

  // Projects the corners with the view rectangle as it is now; returns the
  // four vertices (kept in this sprite).
  const Vertex* BuildVertices();

  // Each changes a copy into out, or (in place) this sprite and copies it to
  // out; returns out. Angles in 4096ths of a turn, counter-clockwise on the
  // screen, about the mean of the corners.
  Sprite& Rotated(Sprite& out, int angle, bool inPlace);
  // The same turn in the plane of x and depth: about a vertical axis.
  Sprite& RotatedDepth(Sprite& out, int angle, bool inPlace);
  Sprite& Scaled(Sprite& out, float sx, float sy, bool inPlace);
  Sprite& Translated(Sprite& out, float dx, float dy, bool inPlace);

  float cornerX[kCorners];
  float cornerY[kCorners];
  std::uint32_t cornerColor[kCorners];
  // Corners 0 and 1 take the top v, 2 and 3 the bottom; 0 and 2 the left u.
  TexRect texRect;
  float cornerDepth[kCorners];
  Vertex vertices[kCorners];
  const ViewRect* view;
  float backBufferWidth;
  float backBufferHeight;

 private:
  template <class Change> Sprite& Changed(Sprite& out, bool inPlace, Change change);
};
