#include "stage/PowerBlock.h"

#include "actors/BroomItem.h"
#include "actors/MeatItem.h"
#include "actors/OrbItem.h"
#include "actors/SpawnKedama.h"
#include "engine/SoundManager.h"
#include "stage/GameState.h"

PowerBlock::PowerBlock(int kind)
    : TwoStateBlock("Img/Field/PowerBlock.png", "Img/Field/PowerBlockVoid.png"), kind(kind) {}

bool PowerBlock::HitFromBelow() {
  bounce.Start(*this);
  gSoundManager->Play("Sound\\ItemPop.wav", 0, 0, false);
  if (hasItem == 0) return true;
  ReleasePrize();
  ShowUsed();
  hasItem = 0;
  return true;
}

void PowerBlock::FrontHit() {
  HitFromBelow();
  bounce.Start(*this);
}

void PowerBlock::Reset() {
  ShowFresh();
  hasItem = 1;
}

void PowerBlock::ReleasePrize() {
  AreaMap* map = gGameState->CurrentArea();
  ItemBase* item = nullptr;
  switch (kind) {
    case 1: item = new BroomItem; break;
    case 2: item = new OrbItem; break;
    case 3: item = new MeatItem; break;
    case 5:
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
