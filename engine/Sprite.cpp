/*
 * Turns sprites in view units into back-buffer vertices and gives them copy-or-in-place
 * transforms. ViewProjection maps view coordinates through the view rectangle, applies the
 * optional warp and then the depth pull toward gScreenCentre. BuildVertices adds each corner's
 * colour and texture coordinate. Rotated, RotatedDepth, Scaled and Translated all go through
 * Changed, which applies one change to this sprite or to out. InitPerspective fixes the
 * perspective globals from the first back-buffer size it is given.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/GraphicsDevice.h"
#include "engine/SinTable.h"

float gPerspectiveFocus = 0.0f;
ScreenPoint gScreenCentre = {0.0f, 0.0f};
ScreenWarp* gScreenWarp = nullptr;

namespace {

float MeanOf(const float (&values)[Sprite::kCorners]) {
  return (values[0] + values[1] + values[2] + values[3]) * 0.25f;
}

// Turns the pairs (a[i], b[i]) about their mean by the angle.
void TurnPairs(float (&a)[Sprite::kCorners], float (&b)[Sprite::kCorners], int angle) {
  // Angle 1024 gives cos 0 and sin 1, so an offset (1, 0) from the mean becomes (0, 1): a quarter
  // turn counter-clockwise with y up.
  float cos = gSinTable->Cos(angle);
  float sin = gSinTable->Sin(angle);
  float ca = MeanOf(a);
  float cb = MeanOf(b);
  for (int i = 0; i < Sprite::kCorners; ++i) {
    float da = a[i] - ca;
    float db = b[i] - cb;
    a[i] = ca + (da * cos - db * sin);
    b[i] = cb + (da * sin + db * cos);
  }
}

}  // namespace

void InitPerspective(float backBufferWidth, float backBufferHeight) {
  // A focus of zero means it is unset, so only the first call sets the focus and the centre; sizes
  // passed later are ignored.
  if (gPerspectiveFocus == 0.0f) {
    gPerspectiveFocus = 800.0f;
    gScreenCentre = {backBufferWidth * 0.5f, backBufferHeight * 0.5f};
  }
}

// Each scale fits the view's extent to the buffer, and y is measured down from view.top. With top
// 480, bottom 0 and a 480-pixel buffer, y 480 maps to pixel 0 and y 0 to pixel 480.
ViewProjection::ViewProjection(const ViewRect& view, float backBufferWidth, float backBufferHeight)
    : left_(static_cast<float>(view.left)),
      top_(static_cast<float>(view.top)),
      scaleX_(backBufferWidth * (1.0f / static_cast<float>(view.right - view.left))),
      scaleY_(backBufferHeight * (1.0f / static_cast<float>(view.top - view.bottom))) {}

Vertex ViewProjection::Project(float x, float y, float depth, ScreenWarp* warp) const {
  float px = (x - left_) * scaleX_;
  float py = (top_ - y) * scaleY_;
  if (warp != nullptr) {
    float warpedX = warp->MapX(px, py);
    float warpedY = warp->MapY(px, py);
    px = warpedX;
    py = warpedY;
  }
  float rhw = 1.0f;
  // Depth 0 leaves rhw at 1 and the point flat. With F 800, depth 800 gives rhw 0.5, which halves
  // the point's distance from the centre.
  if (depth != 0.0f) {
    rhw = gPerspectiveFocus / (depth + gPerspectiveFocus);
    px = gScreenCentre.x + rhw * (px - gScreenCentre.x);
    py = gScreenCentre.y + rhw * (py - gScreenCentre.y);
  }
  // z is 0 here; the caller fills in the colour and the texture coordinates.
  return Vertex{px, py, 0.0f, rhw, 0xFFFFFFFF, 0.0f, 0.0f};
}

// The z of 0.5 and the per-corner u and v set here are replaced as a whole by the first
// BuildVertices.
Sprite::Sprite()
    : cornerX{0, 0, 0, 0},
      cornerY{0, 0, 0, 0},
      cornerColor{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
      texRect{0.0f, 0.0f, 1.0f, 1.0f},
      cornerDepth{0, 0, 0, 0},
      vertices{{0, 0, 0.5f, 1.0f, 0xFFFFFFFF, 0, 0},
               {0, 0, 0.5f, 1.0f, 0xFFFFFFFF, 1, 0},
               {0, 0, 0.5f, 1.0f, 0xFFFFFFFF, 0, 1},
               {0, 0, 0.5f, 1.0f, 0xFFFFFFFF, 1, 1}},
      view(&gGraphicsDevice->View()),
      backBufferWidth(gGraphicsDevice->BackBufferWidth()),
      backBufferHeight(gGraphicsDevice->BackBufferHeight()) {
  InitPerspective(backBufferWidth, backBufferHeight);
}

Sprite::Sprite(float left, float top, float right, float bottom) : Sprite() { SetRect(left, top, right, bottom); }

void Sprite::SetRect(float left, float top, float right, float bottom) {
  // Corners 0 and 2 share the left x and corners 0 and 1 the top y, which matches the corner
  // order.
  cornerX[0] = cornerX[2] = left;
  cornerX[1] = cornerX[3] = right;
  cornerY[0] = cornerY[1] = top;
  cornerY[2] = cornerY[3] = bottom;
}

void Sprite::SetDepth(float depth) { SetDepths(depth, depth, depth, depth); }

void Sprite::SetDepths(float d0, float d1, float d2, float d3) {
  const float depths[kCorners] = {d0, d1, d2, d3};
  std::copy(depths, depths + kCorners, cornerDepth);
}

void Sprite::SetColor(std::uint32_t colour) { SetColors(colour, colour, colour, colour); }

void Sprite::SetColors(std::uint32_t c0, std::uint32_t c1, std::uint32_t c2, std::uint32_t c3) {
  const std::uint32_t colours[kCorners] = {c0, c1, c2, c3};
  std::copy(colours, colours + kCorners, cornerColor);
}

void Sprite::SetAlpha(std::uint8_t alpha) { SetAlphas(alpha, alpha, alpha, alpha); }

void Sprite::SetAlphas(std::uint8_t a0, std::uint8_t a1, std::uint8_t a2, std::uint8_t a3) {
  const std::uint8_t alphas[kCorners] = {a0, a1, a2, a3};
  // Keeps the low 24 colour bits and puts the alpha in the top byte, so 0x80FF0000 with alpha 0x40
  // becomes 0x40FF0000.
  for (int i = 0; i < kCorners; ++i)
    cornerColor[i] = (cornerColor[i] & 0x00FFFFFF) | static_cast<std::uint32_t>(alphas[i]) << 24;
}

const Vertex* Sprite::BuildVertices() {
  // The projection is built on each call, so it uses any change made to the view rectangle since
  // construction.
  const ViewProjection projection(*view, backBufferWidth, backBufferHeight);
  for (int i = 0; i < kCorners; ++i) {
    vertices[i] = projection.Project(cornerX[i], cornerY[i], cornerDepth[i], gScreenWarp);
    vertices[i].colour = cornerColor[i];
    // Bit 0 of the corner index selects the right u (corners 1 and 3); bit 1 selects the bottom v
    // (corners 2 and 3).
    vertices[i].u = (i & 1) != 0 ? texRect.right : texRect.left;
    vertices[i].v = (i & 2) != 0 ? texRect.bottom : texRect.top;
  }
  return vertices;
}

template <class Change> Sprite& Sprite::Changed(Sprite& out, bool inPlace, Change change) {
  // In place, this sprite is changed and then copied to out. Otherwise the copy comes first and
  // only out changes, leaving this sprite as it was. Out may be this sprite itself, since CopyFrom
  // is then a self-assignment.
  if (inPlace) {
    change(*this);
    out.CopyFrom(*this);
  } else {
    out.CopyFrom(*this);
    change(out);
  }
  return out;
}

Sprite& Sprite::Rotated(Sprite& out, int angle, bool inPlace) {
  return Changed(out, inPlace, [angle](Sprite& s) { TurnPairs(s.cornerX, s.cornerY, angle); });
}

Sprite& Sprite::RotatedDepth(Sprite& out, int angle, bool inPlace) {
  // Depth takes the place of y in the pair turn, and y is left untouched.
  return Changed(out, inPlace, [angle](Sprite& s) { TurnPairs(s.cornerX, s.cornerDepth, angle); });
}

Sprite& Sprite::Scaled(Sprite& out, float sx, float sy, bool inPlace) {
  return Changed(out, inPlace, [sx, sy](Sprite& s) {
    // Scales about the corners' mean, so sx 2 applied to corners at x 0 and 10 moves them to -5
    // and 15.
    float cx = MeanOf(s.cornerX);
    float cy = MeanOf(s.cornerY);
    for (int i = 0; i < kCorners; ++i) {
      s.cornerX[i] = cx + sx * (s.cornerX[i] - cx);
      s.cornerY[i] = cy + sy * (s.cornerY[i] - cy);
    }
  });
}

Sprite& Sprite::Translated(Sprite& out, float dx, float dy, bool inPlace) {
  return Changed(out, inPlace, [dx, dy](Sprite& s) {
    // Every corner moves by the same offset; depth, colour and texture coordinates stay.
    for (int i = 0; i < kCorners; ++i) {
      s.cornerX[i] += dx;
      s.cornerY[i] += dy;
    }
  });
}
