/*
 * Shared bullet code: boxes in tiles, two player hit tests, culling outside the camera view, and
 * drawing at the box centre in 32-pixel units. The box test kills the bullet after any overlap;
 * the segment test leaves it alive. A null camera puts the view origin at (0, 0). TurnVector
 * rotates a vector by a sin-table angle.
 */
#include "stage/Bullet.h"

#include <cmath>
#include <utility>

#include "engine/SinTable.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/Camera.h"
#include "stage/GameState.h"
#include "stage/Segments.h"

namespace {

constexpr float kTile = 32.0f;
constexpr float kOffViewMargin = 3.0f;
constexpr int kHipDropScorePerStar = 10;

// A hit sets the death flag (a miss by a hit, not a fall).
void HurtPlayer() {
  gGameState->deathFlag = 1;
  gGameState->deathKind = 0;
}

}  // namespace

void Bullet::SetBox(float cx, float cy, float w, float h) {
  width = w;
  height = h;
  // Width and height are kept because MoveBy rebuilds right and top from left and bottom plus
  // these.
  left = cx - w / 2.0f;
  right = cx + w / 2.0f;
  top = cy + h / 2.0f;
  bottom = cy - h / 2.0f;
}

void Bullet::HitPlayer() {
  const Player& p = *player;
  if (!p.Overlaps(left, top, right, bottom)) return;
  GameState& state = *gGameState;
  if (p.state == kStateHipDrop)
    state.score += kHipDropScorePerStar * (state.starsCollected != 0 ? state.starsCollected : 1);
  else if (p.invincibility == 0)
    HurtPlayer();
  dead = 1;
}

void Bullet::HitPlayerAlong(float x0, float y0, float x1, float y1) const {
  const Player& p = *player;
  if (p.state == kStateHipDrop || p.invincibility != 0) return;
  if (SegmentCrossesBox(p.left, p.top, p.right, p.bottom, x0, y0, x1, y1)) HurtPlayer();
}

void Bullet::KillIfOffView() {
  const float cx = ViewX();
  const float cy = ViewY();
  // The view spans 20 x 15 tiles from (cx, cy); with cx 10, a box whose right edge is below 7 or
  // whose left edge is above 33 dies.
  if (right < cx - kOffViewMargin || left > cx + 20.0f + kOffViewMargin || bottom < cy - kOffViewMargin ||
      top > cy + 15.0f + kOffViewMargin)
    dead = 1;
}

void Bullet::DrawCentred(Drawable& picture, float drawWidth, float drawHeight, std::uint8_t flip, std::uint32_t colour,
                         int angle, int blend) {
  // Tile offsets from the view origin times 32 give pixels: a centre at 12.5 with viewX 10 lands
  // at x 80.
  const float x = (CentreX() - ViewX()) * kTile;
  const float y = (CentreY() - ViewY()) * kTile;
  float x0 = x - drawWidth / 2.0f;
  float x1 = x + drawWidth / 2.0f;
  // Swapping the x edges mirrors the picture left-right.
  if (flip != 0) std::swap(x0, x1);
  Sprite sprite;
  sprite.SetRect(x0, y + drawHeight / 2.0f, x1, y - drawHeight / 2.0f);
  sprite.SetColor(colour);
  // The sprite is both source and target, so it is turned in place after its colour is set.
  sprite.Rotated(sprite, angle, true);
  picture.Draw(sprite, 0, blend);
}

float Bullet::ViewX() const { return camera != nullptr ? camera->viewX : 0.0f; }
float Bullet::ViewY() const { return camera != nullptr ? camera->viewY : 0.0f; }

void Bullet::TowardPlayer(float& ux, float& uy) const {
  const float dx = player->CentreX() - CentreX();
  const float dy = player->CentreY() - CentreY();
  if (dx == 0.0f && dy == 0.0f) {
    ux = 1.0f;
    uy = 0.0f;
    return;
  }
  // dx 3 and dy 4 give k 0.2 and the unit (0.6, 0.8); the zero case above keeps the square root
  // from being 0.
  const float k = 1.0f / std::sqrt(dx * dx + dy * dy);
  ux = dx * k;
  uy = dy * k;
}

void Bullet::BindImage(Drawable& picture, const std::string& fileName) {
  picture.SetTexture(gTextureManager->Get("Img\\Object\\Danmaku\\" + fileName), 0, 0);
}

void TurnVector(float& x, float& y, int angle) {
  const float c = gSinTable->Cos(angle);
  const float s = gSinTable->Sin(angle);
  // turnedX holds the new x so the new y is computed from the old x.
  const float turnedX = c * x - s * y;
  y = s * x + c * y;
  x = turnedX;
}
