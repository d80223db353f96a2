/*
 * Animates the bulge of a block hit from below and supplies the two-picture block that uses it.
 * Start sets the block's bumped flag and 15 frames. Each Update counts one frame down and clears
 * bumped on the update after the count reaches 0, so bumped lasts 16 updates. While frames remain,
 * Draw bows a 17 x 2 grid by an amplitude proportional to the frames left.
 */
#include "stage/BlockBounce.h"

#include <cmath>

#include "engine/TextureManager.h"
#include "stage/Block.h"

BlockBounce::BlockBounce() : grid(new SpriteGrid(17, 2, true)) {}

void BlockBounce::Start(Block& block) {
  block.bumped = 1;
  frames = kFrames;
}

void BlockBounce::Update(Block& block) {
  if (frames > 0) {
    frames -= 1;
  } else {
    block.bumped = 0;
    frames = 0;
  }
}

void BlockBounce::Draw(Drawable& picture, float x, float y, bool upsideDown) {
  if (frames == 0) {
    sprite.SetRect(x, y + 32.0f, x + 32.0f, y);
    picture.Draw(sprite, 0, 0);
    return;
  }
  const double pi = 3.14159265358979323846;
  // 16 pixels at the middle in the first frame, shrinking linearly.
  const float amplitude = static_cast<float>(frames * 16) * 0.06666667f;
  const float firstRowY = upsideDown ? y + 32.0f : y;
  const float secondRowY = upsideDown ? y : y + 32.0f;
  for (int i = 0; i <= 16; ++i) {
    // The 17 points sit 2 pixels apart across 32 pixels. sin(i·π/16) is 0 at both ends and 1 at i
    // = 8, so only the middle point rises by the full amplitude.
    const float h = static_cast<float>(amplitude * std::sin(i * pi / 16.0));
    const float px = x + 2.0f * static_cast<float>(i);
    grid->Point(0, i).x = px;
    grid->Point(0, i).y = firstRowY + h;
    grid->Point(1, i).x = px;
    grid->Point(1, i).y = secondRowY + h;
  }
  picture.RenderGrid(*grid, 0, 0);
}

TwoStateBlock::TwoStateBlock(const char* freshPicture, const char* usedPicture) : current(&pictures[0]) {
  pictures[0].SetTexture(gTextureManager->Get(freshPicture), 1, 0);
  pictures[1].SetTexture(gTextureManager->Get(usedPicture), 1, 0);
}

int TwoStateBlock::Collide(float left, float top, float right, float bottom, float vx, float vy) {
  return HitSide(left, top, right, bottom, vx, vy);
}

// Update only counts down; the bounce begins when a subclass calls bounce.Start, as BombBlock
// does.
void TwoStateBlock::Update() { bounce.Update(*this); }
