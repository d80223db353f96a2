/*
 * Shared helpers for the power-up items. Touched tests the item's centre against the player's box
 * grown by half a tile on each side, and asks the subclass's Take only when they touch. The other
 * helpers play a sound, add the chain score and build the view quad from the global camera.
 */
#include "actors/PowerItem.h"

#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

const char* const kBroomCatchSound = "Sound\\bloomCatch.wav";
const char* const kOrbCatchSound = "Sound\\OnmyouCatch.wav";

bool PowerItem::Touched() {
  const float centreX = x + 0.5f;
  const float centreY = y + 0.5f;
  const bool touches = player->left - 0.5f < centreX && centreX < player->right + 0.5f &&
                       player->bottom - 0.5f < centreY && centreY < player->top + 0.5f;
  // Take is asked only on a touch; if it refuses, the item stays alive and is tested again on the
  // next call.
  if (!touches || !Take(*player)) return false;
  dead = 1;
  return true;
}

void PowerItem::Play(const char* sound) { gSoundManager->Play(sound, 0, 0, false); }

void PowerItem::ScoreFromChain() const {
  gGameState->score += player->itemChain.value;
  player->itemChain.Advance();
}

void PowerItem::Quad(Sprite& sprite, bool mirrored) const {
  const Camera* camera = gGameState->camera.Get();
  // Tiles become pixels at 32 per tile; with no camera the view origin counts as 0.
  const float x0 = (x - (camera ? camera->viewX : 0.0f)) * 32.0f;
  const float y1 = (y - (camera ? camera->viewY : 0.0f)) * 32.0f;
  if (mirrored)
    sprite.SetRect(x0 + 32.0f, y1 + 32.0f, x0, y1);
  else
    sprite.SetRect(x0, y1 + 32.0f, x0 + 32.0f, y1);
}

void PowerItem::Bind(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }
