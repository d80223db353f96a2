#pragma once
// The yin-yang orb: it pops onto its block and rolls away from the player,
// bouncing off walls and at full height off the ground, until it falls out
// of the map. Taken, it gives the orb form (or, in the dark form, the form
// to return to).
#include "actors/PowerItem.h"

class OrbItem : public PowerItem {
 public:
  OrbItem();

  void Init(int column, int row) override;
  void Update() override;
  void Draw() override;

  int column = 0;
  int restRow = 0;
  float vx = 0.0f;
  float vy = 0.0f;
  Drawable picture;
  Drawable shading;  // drawn unturned over the rolling orb
  std::uint8_t directionChosen = 0;

 protected:
  bool Take(Player& player) override;
};
