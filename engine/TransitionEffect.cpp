/*
 * Draws each transition step as black or textured quads through the effect's drawable. The fade
 * sets one full-view quad's alpha, and the wipe builds four quarter quads from the step fraction.
 * The strips recompute 121 border X values and draw a quad between each pair of them. The tiles
 * rotate, squeeze and shrink each of 300 tiles.
 */
#include "engine/TransitionEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/SinTable.h"

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// A quad from four corners in triangle-strip order.
Sprite Quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
  Sprite quad;
  const float xs[4] = {x0, x1, x2, x3};
  const float ys[4] = {y0, y1, y2, y3};
  for (int i = 0; i < Sprite::kCorners; ++i) {
    quad.cornerX[i] = xs[i];
    quad.cornerY[i] = ys[i];
  }
  quad.SetColor(kBlack);
  return quad;
}

}  // namespace

FadeEffect::FadeEffect() : quad_(0.0f, 480.0f, 640.0f, 0.0f) {}

std::uint8_t FadeEffect::Alpha(int step, int total) {
  // Unsigned arithmetic: step 60 of 120 gives 60 x 255 / 120 = 127, and step equal to total gives
  // 255, fully black.
  return static_cast<std::uint8_t>(static_cast<unsigned>(step) * 255u / static_cast<unsigned>(total));
}

void FadeEffect::Draw(int step, int total) {
  quad_.SetColor(static_cast<std::uint32_t>(Alpha(step, total)) << 24);
  drawable_.Draw(quad_, 0, 0);
}

Sprite WipeEffect::Quarter(int quarter, int step, int total) {
  // e runs 0 to 320 and f runs 0 to 240, the distances from the centre to the view's edges. At the
  // last step the centre corner lands on a neighbouring corner, so both triangles of the strip
  // collapse.
  float e = static_cast<float>(step) * 320.0f / static_cast<float>(total);
  float f = static_cast<float>(step) * 240.0f / static_cast<float>(total);
  switch (quarter) {
    case 0: return Quad(320, 480, 0, 480, 320 - e, 240 + f, 0, 240);
    case 1: return Quad(320, 480, 640, 480, 320 + e, 240 + f, 640, 240);
    case 2: return Quad(0, 240, 320 - e, 240 - f, 0, 0, 320, 0);
    default: return Quad(640, 240, 320 + e, 240 - f, 640, 0, 320, 0);
  }
}

void WipeEffect::Draw(int step, int total) {
  for (int quarter = 0; quarter < 4; ++quarter) {
    Sprite quad = Quarter(quarter, step, total);
    drawable_.Draw(quad, 0, 0);
  }
}

StripEffect::StripEffect() { std::fill(std::begin(borders_), std::end(borders_), 640.0f); }

void StripEffect::Advance(int step, int total) {
  const double pi = 3.14159265358979323846;
  // First half: border n moves from 640 toward 640 cos(n pi / 20) in step with step/total, e.g. n
  // = 10 (cos 0) at half time gives 640 x (1 - 0.5) = 320; borders 0 and 120 stay at 640.
  if (step <= total / 2) {
    for (int n = 1; n < kStrips; ++n) {
      double c = std::cos(n * pi / 20.0);
      borders_[n] = static_cast<float>(640.0 * (1.0 - (1.0 - c) * step / total));
    }
    borders_[0] = borders_[kStrips] = 640.0f;
  } else if (step > total - total / 4) {
    double m = 2.0 * (total - step) / total;
    for (int n = 1; n < kStrips; ++n) {
      double c = std::cos(n * pi / 20.0);
      borders_[n] = static_cast<float>(640.0 * (1.0 + c) * m);
    }
    borders_[0] = borders_[kStrips] = static_cast<float>(1280.0 * m);
  }
}

Sprite StripEffect::Strip(int k) const {
  // Strip k covers y from 4k to 4k + 4, with its right side running from border k at the bottom to
  // border k + 1 at the top, so 120 strips fill the 480 height.
  float bottom = 4.0f * static_cast<float>(k);
  return Quad(0, bottom, borders_[k], bottom, 0, bottom + 4, borders_[k + 1], bottom + 4);
}

void StripEffect::Draw(int step, int total) {
  Advance(step, total);
  for (int k = 0; k < kStrips; ++k) {
    Sprite strip = Strip(k);
    drawable_.Draw(strip, 0, 0);
  }
}

float TileFadeEffect::TileTurn(int column, int row, int step, int total) {
  // The delay grows with column - row: the top left tile (0, 14) waits 1 x 0.023255814 x 0.6666666
  // ≈ 0.016 and the bottom right (19, 0) waits 34 times that, ≈ 0.53. Since p reaches 1.667, every
  // tile ends clamped at 1.
  float p = static_cast<float>(step) / static_cast<float>(total) * 1.6666666f;
  float d = p - static_cast<float>(column - row + 15) * 0.023255814f * 0.6666666f;
  return std::clamp(d, 0.0f, 1.0f);
}

Sprite TileFadeEffect::Tile(int column, int row, int step, int total) {
  float left = 32.0f * static_cast<float>(column);
  float bottom = 32.0f * static_cast<float>(row);
  Sprite tile(left, bottom + 32.0f, left + 32.0f, bottom);
  // The texture is cut into 20 columns of 0.05 and 15 rows of 0.0667, with the row flipped because
  // row 0 is the view's bottom.
  tile.texRect = {static_cast<float>(column) * 0.05f, static_cast<float>(14 - row) * 0.06666667f,
                  static_cast<float>(column + 1) * 0.05f, static_cast<float>(15 - row) * 0.06666667f};
  float e = TileTurn(column, row, step, total);
  // At e = 1 the angle is 512, and with 4096 steps a turn, cos(2 x 512) is cos of a quarter turn,
  // 0, so the tile is squeezed to no width while it shrinks to half size.
  int angle = static_cast<int>(e * 512.0f);
  tile.Rotated(tile, angle, true);
  tile.Scaled(tile, gSinTable->Cos(2 * angle), 1.0f, true);
  tile.Scaled(tile, 1.0f - e / 2.0f, 1.0f - e / 2.0f, true);
  return tile;
}

void TileFadeEffect::Draw(int step, int total) {
  // With a texture, each tile shows its part in white; without one, the tiles are plain black
  // quads.
  bool textured = static_cast<bool>(texture_);
  if (textured) drawable_.SetTexture(texture_, 1, 0);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      Sprite tile = Tile(column, row, step, total);
      tile.SetColor(textured ? kWhite : kBlack);
      drawable_.Draw(tile, 0, 0);
    }
}
