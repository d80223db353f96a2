/*
 * Animates a wobbling mesh: construction lays the points on a 32-unit grid and jitters the inner
 * block from a seeded generator, each Update adds spring forces from the previous frame's
 * positions to per-point speeds and then moves the points, and Draw renders the picture over the
 * mesh.
 */
#include "stage/StomachBackground.h"

#include <cmath>

#include "engine/FrameTimer.h"
#include "engine/MersenneTwister.h"

namespace {

constexpr float kRest = 32.0f;

// Seed 0 when no frame timer exists.
std::uint32_t ClockSeed() { return gFrameTimer != nullptr ? gFrameTimer->Now() : 0; }

// The four corners of the moving block stay pinned.
bool Pinned(int r, int c) { return (r == 2 || r == 13) && (c == 2 || c == 18); }

}  // namespace

StomachBackground::StomachBackground() : StomachBackground(ClockSeed()) {}

StomachBackground::StomachBackground(std::uint32_t seed)
    : mesh(new SpriteGrid(kColumns, kRows)), speedX{}, speedY{}, skin_(new Drawable(true)) {
  LoadTexture(*skin_, "Img/Back/Stomach/Stomach.png", 0, 0);
  MersenneTwister random(seed);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      GridPoint& point = mesh->Point(r, c);
      point.x = kRest * static_cast<float>(c);
      point.y = kRest * static_cast<float>(r);
      // Only rows 2 to 13 and columns 2 to 17 are jittered.
      if (c >= 2 && c <= 17 && r >= 2 && r <= 13) {
        point.x += static_cast<float>(random.NextReal(20)) - 10.0f;
        point.y += static_cast<float>(random.NextReal(20)) - 10.0f;
      }
    }
  }
}

void StomachBackground::Update() {
  frameCount += 1;
  // Forces from the positions of the frame before; nothing moves yet.
  const int neighbours[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (int r = 2; r <= 13; ++r) {
    for (int c = 2; c <= 18; ++c) {
      if (Pinned(r, c)) continue;
      const GridPoint& p = mesh->Point(r, c);
      for (const auto& step : neighbours) {
        const GridPoint& n = mesh->Point(r + step[0], c + step[1]);
        const float dx = n.x - p.x;
        const float dy = n.y - p.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        const float stretch = length - kRest;
        // Each spring adds stretch / 1024 along its direction: a neighbour 40 away pulls by 8 /
        // 1024, about 0.008 a frame.
        speedX[c][r] += dx / length * stretch / 1024.0f;
        speedY[c][r] += dy / length * stretch / 1024.0f;
      }
    }
  }
  // Speeds on row 1, row 14, column 1, column 19 and at the pinned corners are never changed from
  // zero, so those points stay still.
  for (int r = 1; r <= 14; ++r) {
    for (int c = 1; c <= 19; ++c) {
      GridPoint& point = mesh->Point(r, c);
      point.x += speedX[c][r];
      point.y += speedY[c][r];
    }
  }
}

void StomachBackground::Draw() { skin_->RenderGrid(*mesh, 0, 0); }
