/*
 * A Task that draws the engine's check scene. Its first Update loads the textures, sets up the
 * wave grid and starts the looping track. Each Update then plays the effect on a fresh OK press
 * and advances frame_. Draw paints a repeating backdrop and then the board, the addressing row,
 * the moving cards and wave, and the held-button squares, with frame_ driving all the motion. The
 * input, music and sound globals are checked for null, but gTextureManager and gSinTable must
 * exist.
 */
#include "tests/engine/StandInScene.h"

#include "engine/GraphicsDevice.h"
#include "engine/InputManager.h"
#include "engine/MusicManager.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"

namespace {

// The wrap and mirror flags passed as SetTexture's last two arguments: repeated, mirrored, and
// neither.
struct Addressing {
  std::uint8_t wrap;
  std::uint8_t mirror;
};
constexpr Addressing kAddressings[3] = {{1, 0}, {1, 1}, {0, 0}};

}  // namespace

StandInScene::StandInScene() : Task(1, 0x80000000) {}

void StandInScene::Update() {
  // Loading is deferred to the first Update and guarded by loaded_, so textures are fetched and
  // the track started only once.
  if (!loaded_) {
    TextureManager& textures = *gTextureManager;
    backdrop_.SetTexture(textures.Get("Img\\StandIn\\backdrop.png"), 1, 0);
    base_.SetTexture(textures.Get("Img\\StandIn\\base.png"), 1, 0);
    glow_.SetTexture(textures.Get("Img\\StandIn\\glow.png"), 1, 0);
    // card.png is shared by the turning card, the wave and all three addressing cells.
    Handle<Texture> card = textures.Get("Img\\StandIn\\card.png");
    card_.SetTexture(card, 1, 0);
    waveTexture_.SetTexture(card, 1, 0);
    for (int i = 0; i < 3; ++i) addressing_[i].SetTexture(card, kAddressings[i].wrap, kAddressings[i].mirror);
    wave_.SetRect(360, 140, 620, 20);
    if (gMusicManager != nullptr) gMusicManager->Play(kTrackPath);
    loaded_ = true;
  }
  const Pad* pad = gInputManager != nullptr ? gInputManager->GetPad().Get() : nullptr;
  // IsPressed is true only on the update a press begins, so holding OK plays the effect once.
  if (pad != nullptr && pad->IsPressed(kOkButton) && gSoundManager != nullptr) gSoundManager->Play(kEffectPath);
  ++frame_;
}

void StandInScene::Draw() {
  Sprite backdrop(0, 480, 640, 0);
  // A texture span of 10 × 7.5 across the 640 × 480 view repeats the picture once every 64 view
  // units in each direction.
  backdrop.texRect = {0.0f, 0.0f, 10.0f, 7.5f};  // repeats: wrap addressing
  backdrop_.Draw(backdrop, 0, 2);
  DrawBoard();
  DrawAddressing();
  DrawMotion();
  DrawButtons();
}

void StandInScene::DrawBoard() {
  for (int colourMode = 0; colourMode < 3; ++colourMode) {
    for (int blendMode = 0; blendMode < 3; ++blendMode) {
      // Columns step right by blend mode and rows step down by colour mode, starting from y = 440
      // with y up. For example, colour mode 1 with blend mode 2 is the cell from (240, 340) to
      // (320, 260).
      float left = static_cast<float>(kBoardLeft + blendMode * kCellPitch);
      float top = static_cast<float>(kBoardTop - colourMode * kCellPitch);
      Sprite base(left, top, left + kCellSize, top - kCellSize);
      base_.Draw(base, 0, 2);
      // The glow starts halfway across the cell, so it covers only the right half of the red base.
      Sprite glow(left + kCellSize / 2, top, left + kCellSize, top - kCellSize);
      glow_.Draw(glow, colourMode, blendMode);
    }
  }
}

void StandInScene::DrawAddressing() {
  // The picture twice across: repeated, mirrored, and once inside a
  // transparent border.
  const TexRect rects[3] = {{0, 0, 2, 2}, {0, 0, 2, 2}, {-0.5f, -0.5f, 1.5f, 1.5f}};
  for (int i = 0; i < 3; ++i) {
    float left = static_cast<float>(kBoardLeft + i * kCellPitch);
    Sprite sprite(left, 130, left + kCellSize, 50);
    sprite.texRect = rects[i];
    addressing_[i].Draw(sprite, 0, 0);
  }
}

void StandInScene::DrawMotion() {
  Sprite card(400, 420, 560, 340);
  card.SetColors(0xFFFFFFFF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF);
  Sprite turned;
  // frame_ × 8 turns the card once every 512 frames, since 4096 is a full turn.
  card.Rotated(turned, frame_ * 8, false);
  card_.Draw(turned, 0, 0);

  Sprite flip(400, 300, 560, 200);
  // The flip turns about its vertical axis once every 256 frames. It reuses turned as output,
  // which is safe because the first card was already drawn.
  flip.RotatedDepth(turned, frame_ * 16, false);
  card_.Draw(turned, 1, 1);

  for (int i = 0; i < wave_.rows; ++i) {
    for (int j = 0; j < wave_.cols; ++j) {
      GridPoint& point = wave_.Point(i, j);
      // Rows sit 24 units apart from y = 20 and wobble by ±8. A phase step of 32 per frame repeats
      // every 128 frames, and each column lags by 200.
      point.y = 20.0f + 24.0f * static_cast<float>(i) + 8.0f * gSinTable->Sin(frame_ * 32 + j * 200);
    }
  }
  waveTexture_.RenderGrid(wave_, 0, 0);
}

void StandInScene::DrawButtons() {
  const Pad* pad = gInputManager != nullptr ? gInputManager->GetPad().Get() : nullptr;
  if (pad == nullptr) return;
  for (int i = 0; i < kShownButtons; ++i) {
    // IsDown holds for as long as the button is held, unlike the single-update IsPressed, so each
    // square shows throughout the hold.
    if (!pad->IsDown(i)) continue;
    float left = static_cast<float>(kButtonLeft + i * kButtonPitch);
    Sprite square(left, kButtonTop, left + kButtonSize, kButtonTop - kButtonSize);
    base_.Draw(square, 0, 2);
  }
}
