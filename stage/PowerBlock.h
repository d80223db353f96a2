#pragma once
// A solid block holding one prize: the first head hit or broom strike pops it
// (a broom, an orb, a meat or a white kedama) and leaves the block spent; a
// miss or a pipe warp refills it.
#include <cstdint>

#include "engine/Drawable.h"
#include "stage/Block.h"
#include "stage/BlockBounce.h"

class PowerBlock : public Block {
 public:
  // kind: 0 nothing, 1 broom, 2 orb, 3 meat, 4 white kedama, 5 meat in the dark form only.
  explicit PowerBlock(int kind);
  int Collide(float left, float top, float right, float bottom, float vx, float vy) override {
    return HitSide(left, top, right, bottom, vx, vy);
  }
  bool HitFromBelow() override;
  void FrontHit() override;
  void Update() override { bounce.Update(*this); }
  void Draw(float x, float y) override { bounce.Draw(*current, x, y, true); }
  void Reset() override;

  Drawable pictures[2];  // full, spent
  Drawable* current;
  BlockBounce bounce;
  std::uint8_t hasItem = 1;
  int kind;

 private:
  void ReleasePrize();
};
