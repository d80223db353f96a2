#pragma once
// A beam 32 tiles long from a point near its origin, fixed at its first
// update: a thin warning line until its active window, the full beam that
// hurts inside the window (both ends excluded), and a fade of 15 frames
// after it, at whose end the beam is gone.
#include <cstdint>
#include <string>

#include "engine/Drawable.h"
#include "stage/Bullet.h"

class LaserBeam : public Bullet {
 public:
  static constexpr float kLength = 32.0f;
  static constexpr int kFadeFrames = 15;

  using Bullet::Bullet;

  // Takes the place of the box: the origin only.
  void SetBox(float x, float y, float w, float h) override { SetOrigin(x, y, w, h); }
  void SetOrigin(float x, float y, float ignoredWidth, float ignoredHeight);
  void SetAngle(int newAngle) { angle = newAngle; }
  // The frames of the counter between which the beam can hit.
  void SetActiveWindow(int from, int to);
  // thickness in pixels.
  void SetImage(const std::string& fileName, float thickness);
  void Update() override;
  void Draw() override;
  void HitPlayer() override;

  std::uint8_t started = 0;
  float originX = 0.0f;
  float originY = 0.0f;
  float startX = 0.0f;
  float endX = 0.0f;
  float startY = 0.0f;
  float endY = 0.0f;
  float startOffset = 0.0f;  // tiles from the origin to the beam's start; set by the creator
  float thickness = 0.0f;
  Drawable picture;
  int angle = 0;
  int frameCounter = 0;
  int activeFrom = 0;
  int activeTo = 0;
  std::uint8_t additive = 0;  // set by the creator
};
