/*
 * Records a restart point when the player touches the flag. Once the player's box overlaps it, the
 * flag stores the current area and its own cell as the restart point and marks itself taken.
 * Update then counts fadeCounter past 60 and finishes it. Draw spins it and squeezes its width by
 * a cosine; while it fades, it also swells and loses alpha. Reset finishes a taken flag at once.
 */
#include "actors/MidpointFlag.h"

#include "engine/SinTable.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr int kTurnStep = 64;  // a full turn every 64 frames
constexpr float kSwellStep = 0.05f;

}  // namespace

MidpointFlag::MidpointFlag() : BoxActor(1.0f, 1.0f) {
  picture.SetTexture(gTextureManager->Get("Img\\Object\\Middle.png"), 0, 0);
}

void MidpointFlag::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  // The box sits half a tile above the cell's row.
  PlaceBox(static_cast<float>(column), static_cast<float>(row) + 0.5f);
}

void MidpointFlag::Update() {
  frameCounter += 1;
  if (available == 0) {
    fadeCounter += 1;
    if (fadeCounter > kFadeUpdates) state = kActorFinished;
  }
  colour.RotateHue(1.0f);
}

bool MidpointFlag::TouchPlayer(Player& player) {
  if (player.Overlaps(left, top, right, bottom)) {
    available = 0;
    // Every overlapping frame writes the restart point again, with the same cell each time.
    gGameState->restartArea = gGameState->currentArea;
    gGameState->restartX = static_cast<unsigned int>(x);
    gGameState->restartY = static_cast<unsigned int>(y);
  }
  return false;
}

void MidpointFlag::Reset() {
  if (available == 0) state = kActorFinished;
}

void MidpointFlag::Draw() {
  const float x0 = (CentreX() - 1.0f - camera->viewX) * 32.0f;
  const float y0 = (bottom - camera->viewY - 0.5f) * 32.0f;
  Sprite sprite;
  sprite.SetRect(x0, y0 + 64.0f, x0 + 64.0f, y0);
  if (!SpriteInView(sprite)) return;
  sprite.SetColor(colour.argb);
  sprite.Rotated(sprite, frameCounter * kTurnStep, true);
  // The width follows the cosine of (frameCounter & 63) × 64, which sweeps 64 × 64 = 4096 over 64
  // frames.
  sprite.Scaled(sprite, gSinTable->Cos((frameCounter & 63) * kTurnStep), 1.0f, true);
  if (available == 0) {
    const float swell = static_cast<float>(fadeCounter) * kSwellStep + 1.0f;
    // Alpha falls from 255 toward 0 over 60 updates and is then halved: at fadeCounter 30 it is
    // 127, drawn as 63, with the swell at 2.5.
    const int alpha = static_cast<int>((1.0f - static_cast<float>(fadeCounter) * (1.0f / kFadeUpdates)) * 255.0f);
    sprite.SetAlpha(static_cast<std::uint8_t>(alpha >> 1));
    sprite.Scaled(sprite, swell, swell, true);
  }
  picture.Draw(sprite, 0, 1);
}
