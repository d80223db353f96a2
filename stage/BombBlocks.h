#pragma once
// The bomb block starts the stage's bomb timer; while it runs, the bomb-timer
// blocks swap between a solid bouncing form and a translucent one that
// nothing collides with, and show the seconds left.
#include <cstdint>

#include "engine/BitmapText.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "stage/Block.h"
#include "stage/BlockBounce.h"

class BombBlock : public TwoStateBlock {
 public:
  BombBlock();
  bool HitFromBelow() override;
  void FrontHit() override;
  void Reset() override;

  std::uint8_t armed = 1;

 private:
  void Fire();
};

// The translucent form: drawn half transparent, never collided with.
class BombGhostBlock : public DecorBlock {
 public:
  BombGhostBlock();
  void Draw(float x, float y) override;

  Drawable drawable;
  Sprite sprite;
};

class BombTimerBlock : public Block {
 public:
  // solidWhileIdle: code 81 (solid until the timer runs); else code 97.
  explicit BombTimerBlock(bool solidWhileIdle);
  void Update() override;
  void Draw(float x, float y) override;
  int Collide(float left, float top, float right, float bottom, float vx, float vy) override {
    return Current().Collide(left, top, right, bottom, vx, vy);
  }
  bool HitFromBelow() override { return Current().HitFromBelow(); }
  int HipDropHit() override { return Current().HipDropHit(); }
  void FrontHit() override { Current().FrontHit(); }
  void Reset() override;

  Handle<Block> solidForm;
  Handle<Block> ghostForm;
  std::uint8_t showSeconds = 0;
  Block* current;
  BitmapText digits;
  bool solidWhileIdle;

 private:
  Block* IdleForm() const { return solidWhileIdle ? solidForm.Get() : ghostForm.Get(); }
  // The inner block in use, placed in this block's cell (the loader places
  // the outer block after construction).
  Block& Current();
};
