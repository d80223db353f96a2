#pragma once
// Solid blocks that react to a head hit: bouncing blocks bulge for 15 frames
// and stay; breakable blocks (bricks) break into falling fragments.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/Block.h"
#include "stage/BlockBounce.h"

class BounceBlock : public Block {
 public:
  // wrap: the texture addressing of the picture.
  BounceBlock(const char* picture, std::uint8_t wrap);
  int Collide(float left, float top, float right, float bottom, float vx, float vy) override {
    return HitSide(left, top, right, bottom, vx, vy);
  }
  bool HitFromBelow() override;
  void Update() override { bounce.Update(*this); }
  void Draw(float x, float y) override { bounce.Draw(drawable, x, y, false); }

  Drawable drawable;
  BlockBounce bounce;
};

class ImpactBlock : public BounceBlock {
 public:
  ImpactBlock();
};

class ShockBlock : public BounceBlock {
 public:
  // 0 shock_block0, 1 shock_block_l, 2 shock_block_c, 3 shock_block_r.
  explicit ShockBlock(int picture);
};

// Broken by a head hit (invisible but solid for 15 updates, then removed),
// or at once by a hip drop or a broom strike.
class BreakableBlock : public Block {
 public:
  explicit BreakableBlock(const char* picture);
  int Collide(float left, float top, float right, float bottom, float vx, float vy) override {
    return HitSide(left, top, right, bottom, vx, vy);
  }
  bool HitFromBelow() override;
  int HipDropHit() override;
  void FrontHit() override;
  void Update() override;
  void Draw(float x, float y) override;
  virtual void OnBreak() {}

  Drawable drawable;
  Sprite sprite;
  int breakFrames = 0;

 private:
  bool IsBroken() const { return bumped != 0 || destroyed != 0; }
};

// The brick: 10 points, four fragments and a sound when it breaks.
class BreakBlock : public BreakableBlock {
 public:
  BreakBlock();
  void OnBreak() override;
};
