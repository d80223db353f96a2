#include "stage/DriftSprite.h"

#include "engine/Sprite.h"
#include "stage/Background.h"

float DriftPosition(float start, float speed, std::int32_t count, float camera, float parallax, float size,
                    float span) {
  float p = static_cast<float>(count) * speed + start - camera * parallax * 32.0f;
  while (p > span) p -= size + span;
  while (p + size < 0.0f) p += size + span;
  return p;
}

void DriftSprite::Set(float x, float y, float width, float height, std::uint32_t colour) {
  this->x = x;
  this->y = y;
  this->width = width;
  this->height = height;
  this->colour = colour;
}

void DriftSprite::SetMotion(float speedX, float speedY, float parallaxX, float parallaxY) {
  this->speedX = speedX;
  this->speedY = speedY;
  this->parallaxX = parallaxX;
  this->parallaxY = parallaxY;
}

void DriftSprite::SetTexture(const char* path, std::uint8_t wrap) { LoadTexture(drawable, path, wrap, 0); }

void DriftSprite::Draw(float cameraX, float cameraY, bool mirror) {
  const float left = DriftPosition(x, speedX, count, cameraX, parallaxX, width, 640.0f);
  const float bottom = DriftPosition(y, speedY, count, cameraY, parallaxY, height, 480.0f);
  Sprite sprite;
  if (mirror) {
    sprite.SetRect(left + width, bottom + height, left, bottom);
  } else {
    sprite.SetRect(left, bottom + height, left + width, bottom);
  }
  sprite.SetColor(colour);
  drawable.Draw(sprite, 0, 0);
}
