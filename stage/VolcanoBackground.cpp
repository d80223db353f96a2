/*
 * Keeps a lava surface as a ring of four height-field segments, each drawn as a 41-by-6 point mesh
 * spaced 16 pixels across and 320 in depth. Update first adds a wave step to every interior speed
 * from last frame's heights, then applies and clamps the speeds and repositions each segment
 * around the horizontal scroll. Draw lays a scrolling rock texture behind and lowers every mesh
 * point by a fifth of the vertical scroll before rendering.
 */
#include "stage/VolcanoBackground.h"

#include <algorithm>

#include "engine/MersenneTwister.h"
#include "engine/Sprite.h"

namespace {

// Four segments of 640 pixels each; segment positions wrap by this width.
constexpr float kRing = 2560.0f;

// The segment before this one around the ring: 0 gives 3.
int Previous(int segment) { return (segment + VolcanoBackground::kSegments - 1) % VolcanoBackground::kSegments; }

}  // namespace

VolcanoBackground::VolcanoBackground() : height{}, speed{} {
  LoadTexture(rock_, "Img\\Back\\Volcano\\Iwahada.png", 1, 1);
  LoadTexture(lava_, "Img\\Back\\Volcano\\Lava.png", 1, 1);
  // A fixed seed gives the same starting ripples each time.
  MersenneTwister random(0);
  for (int s = 0; s < kSegments; ++s) {
    mesh[s].Reset(new SpriteGrid(kColumns + 1, kRows));
    for (int c = 0; c <= kColumns; ++c) {
      for (int r = 0; r < kRows; ++r) {
        const bool fixed = c == 0 || c == kColumns || r == 0 || r == kRows - 1;
        const float e = fixed ? 0.0f : 10.0f * static_cast<float>(random.NextReal(1));
        height[s][c][r] = BaseLevel(r) + e;
        GridPoint& point = mesh[s]->Point(r, c);
        point.x = -640.0f + 640.0f * static_cast<float>(s) + 16.0f * static_cast<float>(c);
        point.y = height[s][c][r];
        point.depth = 320.0f * static_cast<float>(r);
      }
    }
  }
}

void VolcanoBackground::Update() {
  // Every speed of a frame from the heights of the frame before.
  for (int s = 0; s < kSegments; ++s) {
    for (int c = 0; c < kColumns; ++c) {
      // Column 0 takes its left neighbour from column 39 of the previous segment, whose column 40
      // mirrors this one.
      const float* left = c == 0 ? height[Previous(s)][kColumns - 1] : height[s][c - 1];
      for (int r = 1; r < kRows - 1; ++r) {
        const float(&h)[kColumns + 1][kRows] = height[s];
        // Adds a 256th of the discrete Laplacian, so a point above its four neighbours' mean gains
        // downward speed.
        speed[s][c][r] += (h[c][r + 1] + h[c][r - 1] + h[c + 1][r] + left[r] - 4.0f * h[c][r]) / 256.0f;
      }
    }
  }
  const float sx = Scroll().sx;
  for (int s = 0; s < kSegments; ++s) {
    // Raised by whole rings until the segment's left edge is at least -1280.
    float left = -640.0f + 640.0f * static_cast<float>(s) - sx;
    while (left < -1280.0f) left += kRing;
    for (int c = 0; c <= kColumns; ++c) {
      for (int r = 0; r < kRows; ++r) {
        GridPoint& point = mesh[s]->Point(r, c);
        point.v -= 1.0f / 1024.0f;  // the lava flows slowly
        if (r > 0 && r < kRows - 1) {
          if (c < kColumns) {
            height[s][c][r] += speed[s][c][r];
          } else {
            height[Previous(s)][kColumns][r] = height[s][0][r];
          }
          height[s][c][r] = std::clamp(height[s][c][r], BaseLevel(r) - 20.0f, BaseLevel(r) + 20.0f);
        }
        point.x = left + 16.0f * static_cast<float>(c);
      }
    }
  }
  frameCount += 1;
}

void VolcanoBackground::Draw() {
  const ScrollView view = Scroll();
  Sprite rock(0.0f, 480.0f, 640.0f, 0.0f);
  ShiftTexture(rock, view.sx / 2560.0f, -view.sy / 20480.0f);
  rock_.Draw(rock, 0, 0);
  // The lava sinks as the view rises, at a fifth of its speed.
  for (int s = 0; s < kSegments; ++s) {
    for (int c = 0; c <= kColumns; ++c) {
      for (int r = 0; r < kRows; ++r) mesh[s]->Point(r, c).y = height[s][c][r] - 0.2f * view.sy;
    }
  }
  for (const Handle<SpriteGrid>& segment : mesh) lava_.RenderGrid(*segment, 0, 0);
}
