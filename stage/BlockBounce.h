#pragma once
// The bulge of a block hit from below: 15 updates during which the block's
// picture is drawn on a 17 x 2 grid bowed upward by a shrinking half sine.
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteGrid.h"

#include "stage/Block.h"

class BlockBounce {
 public:
  static constexpr int kFrames = 15;

  BlockBounce();
  // Sets the block's bumped flag for the bounce.
  void Start(Block& block);
  // One update: counts down, and clears bumped once the bounce is over.
  void Update(Block& block);
  // The resting quad, or the bowed grid while bouncing; upsideDown puts the
  // picture's bottom on the top edge.
  void Draw(Drawable& picture, float x, float y, bool upsideDown);

  int frames = 0;
  Sprite sprite;
  Handle<SpriteGrid> grid;
};

// A solid block with a fresh and a used picture that turns upside down while
// it bounces (the power and bomb blocks).
class TwoStateBlock : public Block {
 public:
  TwoStateBlock(const char* freshPicture, const char* usedPicture);
  int Collide(float left, float top, float right, float bottom, float vx, float vy) override;
  void Update() override;
  void Draw(float x, float y) override { bounce.Draw(*current, x, y, true); }

  void ShowFresh() { current = &pictures[0]; }
  void ShowUsed() { current = &pictures[1]; }

  Drawable pictures[2];  // fresh, used
  Drawable* current;
  BlockBounce bounce;
};
