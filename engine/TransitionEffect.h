#pragma once
// The pictures of the screen transitions. An effect only draws the state of
// a given step out of a total; the TransitionController counts the steps.
// Coordinates are view units (640 x 480, y up); quads are opaque black in
// alpha blending unless said otherwise.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

class TransitionEffect {
 public:
  TransitionEffect() = default;
  TransitionEffect(const TransitionEffect&) = delete;
  TransitionEffect& operator=(const TransitionEffect&) = delete;
  virtual ~TransitionEffect() = default;

  // total > 0 and 0 <= step <= total.
  virtual void Draw(int step, int total) = 0;
  // The picture some effects show (a capture of the previous screen).
  void SetTexture(const Handle<Texture>& texture) { texture_.Assign(texture); }

 protected:
  Handle<Texture> texture_;
  Drawable drawable_;  // no texture bound unless the effect shows one
};

// Types 0 and 3: the whole view darkens to black.
class FadeEffect : public TransitionEffect {
 public:
  FadeEffect();
  void Draw(int step, int total) override;
  static std::uint8_t Alpha(int step, int total);

 private:
  Sprite quad_;
};

// Type 1: four black quarters whose corners at the centre move out along the
// diagonals until each quarter vanishes at its outer corner.
class WipeEffect : public TransitionEffect {
 public:
  void Draw(int step, int total) override;
  static Sprite Quarter(int quarter, int step, int total);  // 0 upper left, 1 upper right, 2 lower left, 3 lower right
};

// Type 2: 120 strips 4 units high whose black area's right edge recedes to
// the left in a cosine wave. The edge is held between the half and the last
// quarter of the run, so it keeps what the last draw made.
class StripEffect : public TransitionEffect {
 public:
  static constexpr int kStrips = 120;

  StripEffect();
  void Draw(int step, int total) override;
  // Moves the borders to the given step (as a draw does, without drawing).
  void Advance(int step, int total);
  float Border(int n) const { return borders_[n]; }  // X of border n, 0 to 120
  Sprite Strip(int k) const;

 private:
  float borders_[kStrips + 1];
};

// Type 4: a 20 x 15 grid of 32-unit tiles, each showing its own part of the
// texture (or black without one), turning away and shrinking in a diagonal
// wave from the top left.
class TileFadeEffect : public TransitionEffect {
 public:
  static constexpr int kColumns = 20;
  static constexpr int kRows = 15;

  void Draw(int step, int total) override;
  // How far tile (column, row 0 at the bottom) has turned away, 0 to 1.
  static float TileTurn(int column, int row, int step, int total);
  static Sprite Tile(int column, int row, int step, int total);
};
