#include "actors/PowerItem.h"

void StandInItem::Init(int blockColumn, int blockRow) {
  column = blockColumn;
  x = static_cast<float>(blockColumn);
  y = static_cast<float>(blockRow + rowsAboveBlock_);
  dead = 0;
}
