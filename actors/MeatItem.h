#pragma once
// The meat: it pops onto its block and stays there, spinning while in the
// air. Taken, it starts the blackout that gives the dark form, or in the
// dark form makes it last 715 frames longer.
#include "actors/PowerItem.h"

class MeatItem : public PowerItem {
 public:
  static constexpr int kDarkFrames = 715;

  MeatItem() { Bind(picture, "Img\\Item\\meat.png"); }

  void Init(int column, int row) override;
  void Update() override;
  void Draw() override;

  int column = 0;
  int restRow = 0;
  float vy = 0.0f;
  Drawable picture;

 protected:
  bool Take(Player& player) override;
};
