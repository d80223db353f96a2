#pragma once
// The broom: it rises out of its block, then swings like a pendulum of
// radius 5 tiles under a slowly sinking pivot until it falls out of the map.
// Taken, it gives the broom form (or, in the dark form, the form to return
// to).
#include "actors/PowerItem.h"

class BroomItem : public PowerItem {
 public:
  BroomItem() { Bind(picture, "Img\\Item\\broom.png"); }

  void Init(int column, int row) override;
  void Update() override;
  void Draw() override;

  int column = 0;
  int row = 0;
  float pivotX = 0.0f;
  float pivotY = 0.0f;
  float stepX = 0.0f;  // x before the update minus x after it
  Drawable picture;

 protected:
  bool Take(Player& player) override;
};
