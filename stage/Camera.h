#pragma once
// The stage camera: which 20 x 15 tile part of the current map the 640 x 480
// view shows. Its view origin (the view's left and bottom edge, in tiles) is
// a follow point that the stage sets from the player every frame plus an
// offset that bosses and scenes can ease toward a target. A task of the main
// list, updated after the scene that owns the stage.
#include "engine/Task.h"

class Sprite;

class Camera : public Task {
 public:
  Camera() : Task(1, 0) {}

  // The ease step, then the view origin from the follow point and offset.
  void Update() override;
  // Eases the offset to (x, y) over frames updates (0 counts as 1).
  void MoveTo(float x, float y, int frames);
  bool IsSettled() const { return easeFrames == 0; }
  // The follow point from the running stage's player and current map: the
  // player 9.5 tiles right of the view's left edge and 6.5 above its bottom,
  // the view kept inside the map.
  void FollowPlayer();

  int frameCount = 0;
  float followX = 0.0f;
  float followY = 0.0f;
  float viewX = 0.0f;
  float viewY = 0.0f;
  float targetX = 0.0f;
  float targetY = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  int easeFrames = 0;
};

// True when a corner of the sprite lies inside the 640 x 480 view, borders
// included.
bool SpriteInView(const Sprite& sprite);
