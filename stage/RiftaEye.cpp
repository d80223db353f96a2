/*
 * Init loads the three images and sets the box. Draw lays the white at half width, then the pupil
 * at a quarter width and half height nudged toward the player, and finally the lid over the whole
 * box, so the lid ends up on top.
 */
#include "stage/RiftaEye.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "stage/Background.h"
#include "stage/GameState.h"

void RiftaEye::Init(float x, float y, float width, float height) {
  LoadTexture(pupil, "Img\\Back\\Rifta\\eye_.png", 0, 0);
  LoadTexture(lid, "Img\\Back\\Rifta\\eye_l.png", 0, 0);
  LoadTexture(white, "Img\\Back\\Rifta\\eye_white.png", 0, 0);
  this->x = x;
  this->y = y;
  this->width = width;
  this->height = height;
}

void RiftaEye::Draw(float cameraX, float cameraY) {
  const float left = Left(cameraX);
  const float bottom = Bottom(cameraY);
  Sprite eye(left, bottom + height, left + width, bottom);

  Sprite part;
  white.Draw(eye.Scaled(part, 0.5f, 1.0f, false), 0, 0);

  eye.Scaled(part, 0.25f, 0.5f, false);
  if (gGameState != nullptr) {
    // Toward the centre of the player's box (in tiles).
    const Player& player = gGameState->player;
    const float dx = (player.CentreX() - cameraX) * 32.0f - (left + width / 2.0f);
    const float dy = ((player.top + player.bottom) * 0.5f - cameraY) * 32.0f - (bottom + height / 2.0f);
    // The distance is floored at 1, so a player right at the eye's centre does not divide by zero.
    const float d = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
    // The pupil moves at most height/4 sideways and height/8 up or down.
    part.Translated(part, height / 4.0f * dx / d, height / 8.0f * dy / d, true);
  }
  pupil.Draw(part, 0, 0);

  lid.Draw(eye, 0, 0);
}
