/*
 * Builds square quads in view pixels at 32 per tile; the standing form reuses the centred one.
 */
#include "bosses/BossQuad.h"

#include "stage/Camera.h"

Sprite StandingQuad(const Camera* camera, float centreX, float bottom, float size, bool mirrored) {
  // Half of size pixels is size / 64 tiles, so a 64-pixel picture is centred one tile above
  // bottom.
  return CentredQuad(camera, centreX, bottom + size / 64.0f, size, mirrored);
}

Sprite CentredQuad(const Camera* camera, float centreX, float centreY, float size, bool mirrored) {
  const float x = (centreX - (camera != nullptr ? camera->viewX : 0.0f)) * 32.0f;
  const float y = (centreY - (camera != nullptr ? camera->viewY : 0.0f)) * 32.0f;
  const float half = size * 0.5f;
  if (mirrored) return Sprite(x + half, y + half, x - half, y - half);
  return Sprite(x - half, y + half, x + half, y - half);
}
