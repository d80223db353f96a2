/*
 * Draws one map cell and turns it over like a card when its state changes. SetPosition lays out
 * the page, the picture and a black backing around the cell's centre. SetState keeps the old state
 * and arms changeCounter, which Tick lowers once a frame. Draw reads that counter to choose
 * between the flat picture and the turned page and picture.
 */
#include "frontend/MapPanel.h"

#include <string>

#include "engine/TextureManager.h"

namespace {

constexpr float kHalf = 32.0f;
constexpr std::uint8_t kPictureAlpha = 127;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr int kQuarterTurn = 1024;
constexpr int kHalfChange = MapPanel::kChangeFrames / 2;

}  // namespace

MapPanel::MapPanel(int state) : state(state), previousState(state) {
  for (int i = 0; i < kStates; ++i)
    pictures[i].SetTexture(gTextureManager->Get("Img\\Map\\MapPanel" + std::to_string(i) + ".png"), 0, 0);
}

void MapPanel::SetPosition(float x, float y) {
  pageSprite.SetRect(x - kHalf, y + kHalf, x + kHalf, y - kHalf);
  // The page texture spans a 640 x 480 screen with y upward: a centre of (320, 240) gives u from
  // 0.45 to 0.55 and v from 208/480 to 272/480.
  pageSprite.texRect = {(x - kHalf) / 640.0f, (480.0f - (y + kHalf)) / 480.0f, (x + kHalf) / 640.0f,
                        (480.0f - (y - kHalf)) / 480.0f};
  pictureSprite.SetRect(x - kHalf, y + kHalf, x + kHalf, y - kHalf);
  pictureSprite.SetAlpha(kPictureAlpha);
  Sprite black(x - kHalf, y + kHalf, x + kHalf, y - kHalf);
  black.SetColor(kBlack);
  backing.Upload(black);
}

void MapPanel::SetState(int s) {
  previousState = state;
  state = s;
  changeCounter = kChangeFrames;
}

void MapPanel::Tick() {
  if (changeCounter > 0) --changeCounter;
}

int MapPanel::TurnAngle(int c) {
  if (c <= 0) return 0;
  // Traced: c 30 gives 0, c 16 gives 955, c 15 gives -1024 and c 1 gives -68.
  if (c > kHalfChange) return (kChangeFrames - c) * kQuarterTurn / kHalfChange;
  return -(c * kQuarterTurn / kHalfChange);
}

void MapPanel::Draw() {
  if (changeCounter <= 0) {
    pictures[state].Draw(pictureSprite, 0, 0);
    return;
  }
  backing.Render(0, 0);
  const int angle = TurnAngle(changeCounter);
  const int shown = changeCounter > kHalfChange ? previousState : state;
  Sprite turned;
  pageSprite.RotatedDepth(turned, angle, false);
  pagePiece.Draw(turned, 0, 0);
  pictureSprite.RotatedDepth(turned, angle, false);
  pictures[shown].Draw(turned, 0, 0);
}
