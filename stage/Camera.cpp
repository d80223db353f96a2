#include "stage/Camera.h"

#include "engine/Sprite.h"
#include "stage/GameState.h"

namespace {

// The follow value for one axis: the player's edge at lead tiles from the
// view's edge, kept between 0 and the map's extent less the view's (the
// upper bound wins on a map smaller than the view).
float FollowAxis(float edge, float lead, int mapExtent, int viewExtent) {
  const float wanted = edge - lead;
  const float highest = static_cast<float>(mapExtent - viewExtent);
  if (wanted > highest) return highest;
  return wanted > 0.0f ? wanted : 0.0f;
}

void EaseAxis(float& offset, float target, int frames) { offset += (target - offset) / static_cast<float>(frames); }

}  // namespace

void Camera::Update() {
  if (easeFrames > 0) {
    if (easeFrames == 1) {
      offsetX = targetX;
      offsetY = targetY;
    } else {
      EaseAxis(offsetX, targetX, easeFrames);
      EaseAxis(offsetY, targetY, easeFrames);
    }
    easeFrames -= 1;
  }
  frameCount += 1;
  viewX = offsetX + followX;
  viewY = offsetY + followY;
}

void Camera::MoveTo(float x, float y, int frames) {
  targetX = x;
  targetY = y;
  easeFrames = frames == 0 ? 1 : frames;
}

void Camera::FollowPlayer() {
  const AreaMap* map = gGameState->CurrentArea();
  if (map == nullptr) return;
  const Player& player = gGameState->player;
  followY = FollowAxis(player.bottom, 6.5f, map->height, 15);
  followX = FollowAxis(player.left, 9.5f, map->width, 20);
}

bool SpriteInView(const Sprite& sprite) {
  for (int i = 0; i < Sprite::kCorners; ++i) {
    const float x = sprite.cornerX[i];
    const float y = sprite.cornerY[i];
    if (x >= 0.0f && x <= 640.0f && y >= 0.0f && y <= 480.0f) return true;
  }
  return false;
}
