/*
 * Makes a power block's prize by kind: 1 broom, 2 orb, 3 meat, 5 meat in the dark form only, and 4
 * a white kedama spawned one row up. Any other kind gives nothing. An item is initialised at the
 * block, linked to the player and added to the current area's items.
 */
#include "actors/PowerBlockPrize.h"

#include "actors/BroomItem.h"
#include "actors/MeatItem.h"
#include "actors/OrbItem.h"
#include "actors/SpawnKedama.h"
#include "stage/GameState.h"

void ReleasePowerBlockPrize(int kind, int column, int row) {
  AreaMap* map = gGameState->CurrentArea();
  ItemBase* item = nullptr;
  switch (kind) {
    case 1: item = new BroomItem; break;
    case 2: item = new OrbItem; break;
    case 3: item = new MeatItem; break;
    case 5:
      // Outside the dark form kind 5 leaves item null, so nothing appears.
      if (gGameState->player.form == kFormDark) item = new MeatItem;
      break;
    case 4: SpawnKedama(new WhiteKedama, column, row + 1); break;
    default: break;
  }
  if (item == nullptr) return;
  item->Init(column, row);
  item->player = &gGameState->player;
  map->items.push_back(Handle<ItemBase>(item));
}
