#pragma once
// The power-up items that power blocks release: the broom, the yin-yang orb
// and the meat.
// Stand-in: each takes the place its Init gives it (the broom inside its
// block, the orb and the meat on top of it), stays there and does nothing.
#include "actors/ItemBase.h"

// The one body of the three stand-ins.
class StandInItem : public ItemBase {
 public:
  void Init(int column, int row) override;
  void Update() override {}
  void Draw() override {}

  int column = 0;
  float x = 0.0f;  // bottom-left corner, tiles
  float y = 0.0f;

 protected:
  explicit StandInItem(int rowsAboveBlock) : rowsAboveBlock_(rowsAboveBlock) {}

 private:
  int rowsAboveBlock_;
};

class BroomItem : public StandInItem {
 public:
  BroomItem() : StandInItem(0) {}
};

class OrbItem : public StandInItem {
 public:
  OrbItem() : StandInItem(1) {}
};

class MeatItem : public StandInItem {
 public:
  MeatItem() : StandInItem(1) {}
};
