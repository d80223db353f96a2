#include "actors/GoalFigure.h"

#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kSize = 0.96875f;  // 31/32 of a tile

}  // namespace

GoalFigure::GoalFigure(int kind) : kind(kind) {}

void GoalFigure::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  left = static_cast<float>(column);
  bottom = static_cast<float>(row);
  right = left + kSize;
  top = bottom + kSize;
}

void GoalFigure::Draw() {
  if (!camera) return;
  if (!picture.GetTexture())  // bound here: the factory also runs where nothing is drawn
    picture.SetTexture(gTextureManager->Get(kind == 1 ? "Img\\Object\\kinokoa1.png" : "Img\\Object\\wobbloa1.png"), 0,
                       0);
  const float centre = (left + right) / 2.0f;
  Sprite quad((centre - 1.0f - camera->viewX) * 32.0f, (bottom - camera->viewY) * 32.0f + 64.0f,
              (centre + 1.0f - camera->viewX) * 32.0f, (bottom - camera->viewY) * 32.0f);
  picture.Draw(quad, 0, 0);
}

bool GoalFigure::TouchPlayer(Player& player) {
  if (!(player.right > left && player.left < right && player.bottom < top && player.top > bottom)) return false;
  if (kind == 1)
    gGameState->goalFlag = 1;
  else
    gGameState->otherGoalFlag = 1;
  gGameState->bossClear = 0;
  gGameState->goalX = static_cast<float>(x) - 0.5f;
  gGameState->goalY = static_cast<float>(y);
  return false;
}
