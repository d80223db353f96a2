#pragma once
// One stage cell of the world map: its place, the cells its two exits open,
// its state and best scores, and its picture.
#include <cstdint>

#include "engine/Handle.h"
#include "frontend/MapPanel.h"
#include "frontend/MaskedInt.h"
#include "frontend/ScrambledInt.h"

struct WorldMapCell {
  enum State { kLocked = 0, kOpen = 1, kClearedExit1 = 2, kClearedExit2 = 3, kDone = 4 };
  static constexpr int kNoArea = 8;  // an exit 2 area: the cell has no second exit

  bool HasExit2() const { return exit2Area != kNoArea; }

  int area = 0;
  int column = 0;
  int row = 0;
  int exit1Area = 0;
  int exit1Column = 0;
  int exit1Row = 0;
  int exit2Area = kNoArea;
  int exit2Column = 0;
  int exit2Row = 0;
  MaskedInt state;
  ScrambledInt highScore;
  ScrambledInt specialScore;
  Handle<MapPanel> panel;
  float x = 0.0f;
  float y = 0.0f;
};
