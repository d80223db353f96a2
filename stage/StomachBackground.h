#pragma once
// Kind 12: a fleshy picture on a 21 x 16 mesh whose inner points are joined
// by undamped springs of rest length 32; it starts slightly crumpled (from
// the millisecond clock, so each run differs) and wobbles for ever. It
// ignores the camera. Fixed tables: nothing is allocated after construction.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/SpriteGrid.h"
#include "stage/Background.h"

class StomachBackground : public Background {
 public:
  static constexpr int kColumns = 21;
  static constexpr int kRows = 16;

  // The crumpling drawn from the frame timer's clock.
  StomachBackground();
  explicit StomachBackground(std::uint32_t seed);
  void Update() override;
  void Draw() override;

  Handle<SpriteGrid> mesh;  // point (row, column), row 0 at the bottom
  float speedX[kColumns][kRows];
  float speedY[kColumns][kRows];

 private:
  Handle<Drawable> skin_;
};
