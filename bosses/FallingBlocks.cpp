/*
 * Takes one block out of the current area's map and sets it falling as a ThrownProp effect; the
 * prop is launched from the cell's block before the cell is released.
 */
#include "bosses/FallingBlocks.h"

#include "stage/GameState.h"
#include "stage/ThrownProp.h"

namespace {

constexpr float kFallingBlockGravity = 1.0f / 32.0f;

}  // namespace

bool DropBlock(int column, int row) {
  AreaMap* map = gGameState->CurrentArea();
  Handle<Block>* cell = map->Cell(column, row);
  if (cell == nullptr || !*cell) return false;
  ThrownProp* prop = new ThrownProp;
  prop->Launch(*cell, gGameState->camera.Get());
  prop->gravity = kFallingBlockGravity;
  cell->Release();
  map->effects.Add(prop);
  return true;
}
