/*
 * Stores a drifting quad's start, size and colour, loads its texture, and draws it each frame at
 * the position DriftMotion computes for the camera.
 */
#include "stage/DriftSprite.h"

#include "engine/Sprite.h"
#include "stage/Background.h"

void DriftSprite::Set(float x, float y, float width, float height, std::uint32_t colour) {
  this->x = x;
  this->y = y;
  this->width = width;
  this->height = height;
  this->colour = colour;
}

void DriftSprite::SetTexture(const char* path, std::uint8_t wrap) { LoadTexture(drawable, path, wrap, 0); }

void DriftSprite::Draw(float cameraX, float cameraY, bool mirror) {
  const float left = Left(cameraX);
  const float bottom = Bottom(cameraY);
  Sprite sprite;
  // Mirroring swaps the left and right edges of the rectangle, so the texture is laid on reversed.
  if (mirror) {
    sprite.SetRect(left + width, bottom + height, left, bottom);
  } else {
    sprite.SetRect(left, bottom + height, left + width, bottom);
  }
  sprite.SetColor(colour);
  drawable.Draw(sprite, 0, 0);
}
