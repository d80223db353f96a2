#pragma once
// The base of the hostile projectiles in an area map's bullet list: each
// play frame the stage calls Update, then the hit test HitPlayer, and drops
// the bullet once its dead flag is set.
// Stand-in: the hit test does nothing.
#include <cstdint>

class Bullet {
 public:
  virtual ~Bullet() = default;
  virtual void Update() = 0;
  virtual void Draw() = 0;
  virtual void HitPlayer() {}

  std::uint8_t dead = 0;
};
