/*
 * A trigger with a 0.875 tile box at its cell. While waiting, it starts DuskelScene once, when the
 * box is near the view and a scene can start; from then on it only draws its picture.
 */
#include "bosses/DuskelSceneTrigger.h"

#include "bosses/DuskelScene.h"
#include "bosses/SceneTrigger.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"

void DuskelSceneTrigger::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  left = static_cast<float>(column);
  bottom = static_cast<float>(row);
  right = left + 0.875f;
  top = bottom + 0.875f;
  width = height = 0.875f;
  picture.SetTexture(gTextureManager->Get("Img\\Kelvra\\duskel.png"), 0, 0);
}

void DuskelSceneTrigger::Update() {
  if (state == kActorWaiting && IsNearView(left, top, right, bottom, 1.0f) && StartSceneIfFree(MakeScene<DuskelScene>))
    state = kActorActive;
}

void DuskelSceneTrigger::Draw() {
  if (state != kActorActive) return;
  // A 64 by 64 pixel picture centred on the box's x, with its bottom on the box's bottom.
  const float x = ((left + right) * 0.5f - camera->viewX) * 32.0f;
  const float y = (bottom - camera->viewY) * 32.0f;
  Sprite sprite;
  // Mirrored: the right edge first.
  sprite.SetRect(x + 32.0f, y + 64.0f, x - 32.0f, y);
  picture.Draw(sprite, 0, 0);
}
