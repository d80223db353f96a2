/*
 * Head hits on solid blocks. A bounce block hands each head hit to its BlockBounce, whose Update
 * and Draw then animate the block. A brick hides at once through bumped, counts breakFrames down
 * to set destroyed, and runs OnBreak once per brick for its score, debris and sound.
 */
#include "stage/BounceBlocks.h"

#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/BlockDebris.h"
#include "stage/GameState.h"

BounceBlock::BounceBlock(const char* picture, std::uint8_t wrap) {
  drawable.SetTexture(gTextureManager->Get(picture), wrap, 0);
}

bool BounceBlock::HitFromBelow() {
  bounce.Start(*this);
  return true;
}

ImpactBlock::ImpactBlock() : BounceBlock("Img/Field/impactblock.png", 1) {}

namespace {

const char* ShockPicture(int picture) {
  static const char* const pictures[] = {"Img/Field/shock_block0.png", "Img/Field/shock_block_l.png",
                                         "Img/Field/shock_block_c.png", "Img/Field/shock_block_r.png"};
  // The mask keeps any int in 0 to 3, so 5 picks shock_block_l.
  return pictures[picture & 3];
}

}  // namespace

ShockBlock::ShockBlock(int picture) : BounceBlock(ShockPicture(picture), 0) {}

BreakableBlock::BreakableBlock(const char* picture) { drawable.SetTexture(gTextureManager->Get(picture), 1, 0); }

bool BreakableBlock::HitFromBelow() {
  if (IsBroken()) return false;  // the head passes a broken brick
  // bumped hides the brick from Draw at once, while breakFrames delays destroyed.
  bumped = 1;
  breakFrames = 15;
  OnBreak();
  return true;
}

// A brick that has already broken gives way again but never breaks twice.
int BreakableBlock::HipDropHit() {
  FrontHit();
  return 1;
}

void BreakableBlock::FrontHit() {
  // IsBroken is read before destroyed is set, so OnBreak runs only for a brick not yet bumped or
  // destroyed.
  const bool wasBroken = IsBroken();
  destroyed = 1;
  if (!wasBroken) OnBreak();
}

void BreakableBlock::Update() {
  if (breakFrames == 0) return;
  // From 15, the 15th update reaches the destroyed branch; breakFrames then stays at 1.
  if (breakFrames == 1)
    destroyed = 1;
  else
    breakFrames -= 1;
}

void BreakableBlock::Draw(float x, float y) {
  if (bumped != 0) return;
  // The tile's 32-pixel square with y up: top at y + 32, bottom at y.
  sprite.SetRect(x, y + 32.0f, x + 32.0f, y);
  drawable.Draw(sprite, 0, 0);
}

BreakBlock::BreakBlock() : BreakableBlock("Img/Field/breakblock.png") {}

void BreakBlock::OnBreak() {
  gGameState->score += 10;
  BlockDebris* debris = new BlockDebris;
  debris->Init(static_cast<float>(column), static_cast<float>(row), gGameState->camera);
  gGameState->CurrentArea()->effects.Add(debris);
  gSoundManager->Play("Sound\\blockbreak.wav", 0, 0, false);
}
