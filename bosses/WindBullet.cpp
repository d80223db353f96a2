/*
 * Moves one gust along the wrapping moon track and draws it. Init places it, Update steps it each
 * frame until its life runs out, and HitsPlayer tests it against the flying player. Draw paints it
 * twice: a faint trail where it stood last frame, and the gust where it stands now.
 */
#include "bosses/WindBullet.h"

#include <algorithm>

#include "bosses/FlyingPlayer.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"

WindBullet::WindBullet() { picture.SetTexture(gTextureManager->Get("Img\\Object\\Danmaku\\tengureppuudan.png"), 0, 0); }

void WindBullet::Init(float x, int row, float startSpeed, float newTopSpeed, bool newForward) {
  box.left = previousX = x;
  box.bottom = static_cast<float>(row) + 0.25f;
  box.top = box.bottom + height;
  box.right = x + width;
  speed = startSpeed;
  topSpeed = newTopSpeed;
  forward = newForward ? 1 : 0;
  life = kLife;
  dead = 0;
}

void WindBullet::Update() {
  previousX = box.left;
  life -= 1;
  // Life goes below zero on the 181st update, so a gust moves 180 times.
  if (life < 0) {
    dead = 1;
    return;
  }
  // With the 1/128 acceleration, a gust starting at 1/4 reaches a top speed of 1/2 after 32
  // updates.
  speed = std::min(speed + acceleration, topSpeed);
  // The step is wrapped onto the track so that the gust circles the moon.
  box.left = WrapOnTrack(box.left + (forward != 0 ? speed : -speed));
  box.right = box.left + width;
}

bool WindBullet::HitsPlayer(const FlyingPlayer& player) {
  if (dead != 0 || !TrackBoxesOverlap(box, player.box)) return false;
  if (player.airState == FlyingPlayer::kDiving) {
    dead = 1;
    return false;
  }
  return true;
}

void WindBullet::Draw(const Transform2D& world) {
  if (dead != 0) return;
  const float centreY = (box.top + box.bottom) * 16.0f + kScreenCentreY;
  // Swapping the near and far x mirrors the picture, so the gust faces the way it blows.
  const float near = forward != 0 ? 288.0f : 352.0f;
  const float far = forward != 0 ? 352.0f : 288.0f;
  // A 64 by 32 quad centred 16 pixels per tile above kScreenCentreY, later turned onto the moon at
  // the track position.
  Sprite trail(near, centreY + 16.0f, far, centreY - 16.0f);
  trail.SetAlpha(127);
  PlaceOnMoon(trail, TrackTurn(previousX), world);
  picture.Draw(trail, 0, 0);
  Sprite gust(near, centreY + 16.0f, far, centreY - 16.0f);
  gust.SetAlphas(127, 255, 127, 255);
  PlaceOnMoon(gust, TrackTurn(box.left), world);
  picture.Draw(gust, 0, 0);
}
