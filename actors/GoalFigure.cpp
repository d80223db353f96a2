/*
 * Loads four animation frames per kind at construction. TouchPlayer hides the figure on overlap
 * and writes the goal flag, boss-clear mark and goal position into the shared game state. Draw
 * places a 64-pixel square on the box's centre and bottom, culls it, mirrors it toward the player
 * and picks the frame from the update count.
 */
#include "actors/GoalFigure.h"

#include <utility>

#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

const char* const kPictures[2][GoalFigure::kFrames] = {
    {"Img\\Object\\wobbloa1.png", "Img\\Object\\wobbloa2.png", "Img\\Object\\wobbloa3.png",
     "Img\\Object\\wobbloa4.png"},
    {"Img\\Object\\kinokoa1.png", "Img\\Object\\kinokoa2.png", "Img\\Object\\kinokoa3.png",
     "Img\\Object\\kinokoa4.png"},
};

}  // namespace

// Any nonzero kind becomes 1, so the picture row index is always 0 or 1.
GoalFigure::GoalFigure(int kind) : BoxActor(kSize, kSize), kind(kind != 0 ? 1 : 0) {
  for (int i = 0; i < kFrames; ++i) frames.frames[i].SetTexture(gTextureManager->Get(kPictures[this->kind][i]), 0, 0);
}

void GoalFigure::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceBox(static_cast<float>(column), static_cast<float>(row));
}

bool GoalFigure::TouchPlayer(Player& player) {
  if (!player.Overlaps(left, top, right, bottom)) return false;
  visible = 0;
  GameState& state = *gGameState;
  (kind == 1 ? state.goalFlag : state.otherGoalFlag) = 1;
  state.bossClear = 0;
  // The goal is recorded half a tile left of the figure's column.
  state.goalX = static_cast<float>(x) - 0.5f;
  state.goalY = static_cast<float>(y);
  return false;
}

void GoalFigure::Draw() {
  if (visible == 0) return;
  float x0 = (CentreX() - 1.0f - camera->viewX) * 32.0f;
  float x1 = x0 + 64.0f;
  const float y0 = (bottom - camera->viewY) * 32.0f;
  Sprite sprite;
  sprite.SetRect(x0, y0 + 64.0f, x1, y0);
  // Culled with the unmirrored rectangle; the swap only reverses the x ends.
  if (!SpriteInView(sprite)) return;
  if (player != nullptr && player->left > left) {
    std::swap(x0, x1);  // facing the player on its right
    sprite.SetRect(x0, y0 + 64.0f, x1, y0);
  }
  // Shows a new frame every 10 updates; masking with kFrames - 1 wraps because kFrames is a power
  // of two. Example: 35 gives frame 3, 45 gives frame 0.
  frames.frames[(frameCounter / kFrameUpdates) & (kFrames - 1)].Draw(sprite, 0, 0);
}
