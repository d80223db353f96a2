#pragma once
// The base of the hostile projectiles in an area map's bullet list. Stand-in
// until the bullets take this file over with the same names.
class Bullet {
 public:
  virtual ~Bullet() = default;
};
