/*
 * Each hit bounces the block and plays a sound. The prize is released only while hasItem is set,
 * which then marks the block used until Reset refills it.
 */
#include "stage/PowerBlock.h"

#include "engine/SoundManager.h"
#include "stage/ActorFactory.h"

PowerBlock::PowerBlock(int kind)
    : TwoStateBlock("Img/Field/PowerBlock.png", "Img/Field/PowerBlockVoid.png"), kind(kind) {}

bool PowerBlock::HitFromBelow() {
  bounce.Start(*this);
  gSoundManager->Play("Sound\\ItemPop.wav", 0, 0, false);
  if (hasItem == 0) return true;
  gActorFactory.releasePrize(kind, column, row);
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
