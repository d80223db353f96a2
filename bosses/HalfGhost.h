#pragma once
// Sabrel's companion ghost: a glowing head with a trail of 32 shrinking
// afterimages. Sabrel owns it and moves it; it is never in an actor list.
// Positions in tiles, sizes in view pixels.
#include "engine/Drawable.h"

class Camera;

class HalfGhost {
 public:
  static constexpr int kTrail = 32;

  struct TrailPoint {
    float size;
    float x;
    float y;
  };

  // At (x, y) with every trail point there, sized 0.
  HalfGhost(float x, float y, const Camera* camera);
  HalfGhost(const HalfGhost&) = delete;
  HalfGhost& operator=(const HalfGhost&) = delete;
  virtual ~HalfGhost() = default;

  // The pulse of the head, a new trail point where the head is, and every
  // older point a pixel smaller (down to nothing).
  void Update();
  // The trail from its oldest point on, then the head, additively blended.
  void Draw();

  float x;
  float y;
  int pulse = 0;  // 4096ths of a turn
  float headSize = 0.0f;
  TrailPoint trail[kTrail];
  int cursor = 0;  // the next point to be written, the oldest
  const Camera* camera;

 private:
  Drawable picture;
};
