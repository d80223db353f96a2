/*
 * Computes the scroll origin every background draws from, and provides helpers that bind a cached
 * texture, slide a sprite's texture rectangle and draw a translated copy of a sprite.
 */
#include "stage/Background.h"

#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"

ScrollView Background::Scroll() const {
  // With no camera the counter is read as pixels, 32 units to a tile: a counter of 64 gives cx 2
  // and sx 64.
  const float cx = camera ? camera->viewX : static_cast<float>(scrollCounter) * (1.0f / 32.0f);
  const float cy = camera ? camera->viewY : 0.0f;
  return ScrollView{cx, cy, 32.0f * cx, 32.0f * cy};
}

void LoadTexture(Drawable& drawable, const char* path, std::uint8_t wrap, std::uint8_t mirror) {
  drawable.SetTexture(gTextureManager->Get(path), wrap, mirror);
}

void ShiftTexture(Sprite& sprite, float du, float dv) {
  sprite.texRect.left += du;
  sprite.texRect.right += du;
  sprite.texRect.top += dv;
  sprite.texRect.bottom += dv;
}

void DrawMoved(Drawable& drawable, const Sprite& sprite, float dx, float dy) {
  Transform2D move;
  move.SetTranslation(dx, dy);
  Sprite moved;
  move.Apply(moved, sprite);
  drawable.Draw(moved, 0, 0);
}
