#pragma once
// A straight bullet that turns toward the player once, keeping its speed:
// when a side edge first passes the view's left or right edge, or when it
// has left the view wholly above or below. Only after the turn does it die
// off the view.
#include <cstdint>
#include <string>

#include "actors/StraightBullet.h"

class OrbBullet : public StraightBullet {
 public:
  using StraightBullet::StraightBullet;

  // As the straight bullet's; the orb has not turned yet.
  void SetImage(const std::string& fileName, float drawWidth, float drawHeight, std::uint8_t flip);
  void Update() override;

  std::uint8_t turned = 0;
};
