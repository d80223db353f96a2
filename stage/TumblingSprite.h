#pragma once
// The picture of a stage effect placed in map pixels (tiles x 32, y up) and
// drawn through the stage camera: a template sprite, the working sprite
// built from it every update, and the thrown-and-spinning motion that
// defeated bodies and block fragments share.
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "stage/Camera.h"

class TumblingSprite {
 public:
  static constexpr float kGravity = 0.8f;  // pixels a frame, each frame
  static constexpr int kSpin = 300;        // 4096ths of a turn, each frame

  // working = the template moved by (dx, dy) less the camera's origin in
  // pixels; with the camera gone, by (dx, dy) alone.
  void Place(float dx, float dy);
  // One frame of flight: offsets += speeds, vy -= gravity, then Place.
  void Fly();
  // The working sprite turned in place by the angle, after angle += spin.
  void Spin();
  // The working sprite's top edge is more than 4 pixels below the view.
  bool BelowView() const { return working.cornerY[0] < -4.0f; }

  float vx = 0.0f;  // pixels a frame, y up
  float vy = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  Sprite shape;    // the template, in map pixels
  Sprite working;  // as drawn this frame, in view pixels
  WeakHandle<Camera> camera;
  int angle = 0;
};
