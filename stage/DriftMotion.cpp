/*
 * Computes one axis of a drifting quad's position and stores the speeds and parallax shares that
 * DriftMotion's Left and Bottom feed into it.
 */
#include "stage/DriftMotion.h"

float DriftPosition(float start, float speed, std::int32_t count, float camera, float parallax, float size,
                    float span) {
  float p = static_cast<float>(count) * speed + start - camera * parallax * 32.0f;
  while (p > span) p -= size + span;
  while (p + size < 0.0f) p += size + span;
  return p;
}

void DriftMotion::SetMotion(float speedX, float speedY, float parallaxX, float parallaxY) {
  this->speedX = speedX;
  this->speedY = speedY;
  this->parallaxX = parallaxX;
  this->parallaxY = parallaxY;
}
