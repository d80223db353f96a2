#pragma once
// Ovi's wind: a gust that blows along the moon's rim one way, speeding up
// to its top speed, and circles the moon until its 180 frames are over
// (74.25 tiles at the speeds Ovi gives it). It costs the player a life,
// unless the player dives through it, which blows it away.
#include <cstdint>

#include "bosses/MoonTrack.h"
#include "engine/Drawable.h"

class FlyingPlayer;

class WindBullet {
 public:
  static constexpr int kLife = 180;

  WindBullet();  // binds the picture

  // From x along the track, its bottom a quarter tile above the row.
  void Init(float x, int row, float startSpeed, float newTopSpeed, bool newForward);
  void Update();
  void Draw(const Transform2D& world);
  // Whether the gust hits the player; a diving player blows it away
  // unharmed (it is then dead), and a dead gust has gone.
  bool HitsPlayer(const FlyingPlayer& player);

  TrackBox box;
  float width = 1.5f;
  float height = 0.5f;
  float previousX = 0.0f;  // x before this frame's step, where the trail is drawn
  float speed = 0.0f;
  float topSpeed = 0.0f;
  float acceleration = 1.0f / 128.0f;
  std::uint8_t forward = 1;  // toward larger x
  int life = kLife;
  std::uint8_t dead = 0;
  Drawable picture;
};
