#pragma once
// The power-up items that power blocks release. Stand-ins until the items
// take this file over with the same names: each keeps the cell it was given.
#include "actors/ItemBase.h"

class PlacedItem : public ItemBase {
 public:
  void Init(int column, int row) override {
    initColumn = column;
    initRow = row;
    dead = 0;
  }
  void Update() override {}
  void Draw() override {}
  int initColumn = 0;
  int initRow = 0;
};

class BroomItem : public PlacedItem {};
class OrbItem : public PlacedItem {};
class MeatItem : public PlacedItem {};
