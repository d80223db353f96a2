/*
 * Turns a body's box in tiles into its picture's quad in view pixels, 32 per tile, with the top
 * edge given before the bottom.
 */
#include "bosses/BodySprite.h"

#include "stage/Camera.h"

Sprite BodySprite(const Camera* camera, float centreX, float bottom, float size) {
  const float viewX = camera != nullptr ? camera->viewX : 0.0f;
  const float viewY = camera != nullptr ? camera->viewY : 0.0f;
  const float x0 = (centreX - viewX) * 32.0f - size * 0.5f;
  const float y0 = (bottom - viewY) * 32.0f;
  return Sprite(x0, y0 + size, x0 + size, y0);
}
