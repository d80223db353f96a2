/*
 * Star life cycle. It starts active with its twelve animation frames loaded, and TouchPlayer takes
 * it on overlap. Update advances the animation and finishes it once kFadeUpdates have passed since
 * the take, and Draw fades it out over that time.
 */
#include "actors/StarItem.h"

#include <string>

#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

StarItem::StarItem() : BoxActor(1.0f, 1.0f) {
  state = kActorActive;
  for (int i = 0; i < kFrames; ++i)
    frames.frames[i].SetTexture(gTextureManager->Get("Img\\Item\\star\\star" + std::to_string(i) + ".png"), 0, 0);
}

void StarItem::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceBox(static_cast<float>(column), static_cast<float>(row));
}

void StarItem::Update() {
  fadeCounter += 1;
  tick += 1;
  if (tick % kFrameUpdates == 0) frame.Next();
  // fadeCounter restarts at 0 on the take, so the star lasts exactly 60 more updates.
  if (available == 0 && fadeCounter >= kFadeUpdates) state = kActorFinished;
}

bool StarItem::TouchPlayer(Player& player) {
  if (available != 0 && player.Overlaps(left, top, right, bottom)) {
    available = 0;
    fadeCounter = 0;
    gGameState->starsCollected += 1;
    gSoundManager->Play("Sound\\kozeni0.wav", 0, 0, false);
  }
  // It returns false whether the star was taken or not.
  return false;
}

void StarItem::Draw() {
  const float x = (CentreX() - camera->viewX) * 32.0f;
  const float y = (bottom - camera->viewY) * 32.0f;
  Sprite sprite;
  // A 32-pixel quad centred on the box, standing on its bottom.
  sprite.SetRect(x - 16.0f, y + 32.0f, x + 16.0f, y);
  // Alpha falls from 255; at fadeCounter 30 it is 30 × 255 / 60 = 127.
  if (available == 0) sprite.SetAlpha(static_cast<std::uint8_t>((kFadeUpdates - fadeCounter) * 255 / kFadeUpdates));
  frame.Current().Draw(sprite, 0, 0);
}
