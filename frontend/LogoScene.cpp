/*
 * Runs the logo frame by frame from counter_: it loads on the first update, fades alpha in and
 * out, and then clears textures and sets done.
 */
#include "frontend/LogoScene.h"

#include "engine/TextureManager.h"
#include "frontend/LivePad.h"

namespace {

constexpr int kOkButton = 4;

std::uint32_t White(std::uint32_t alpha) { return alpha << 24 | 0x00FFFFFFu; }

}  // namespace

void LogoScene::Update() {
  const std::uint32_t c = counter_;
  if (c == 0) {
    logo_.SetTexture(gTextureManager->Get("Img\\logo.png"), 0, 0);
    sprite_.SetRect(0.0f, 480.0f, 640.0f, 0.0f);
    pad_ = LivePad();
    sprite_.SetColor(0);
  } else if (c < 60) {
    // Frame 59 gives alpha 59 * 255 / 60 = 250, and frames 60 to 179 keep that colour.
    sprite_.SetColor(White(c * 255 / 60));
  } else if (c >= 180 && c < kFrames) {
    // Frame 180 gives 60 * 255 / 60 = 255, and frame 239 gives 4.
    sprite_.SetColor(White((kFrames - c) * 255 / 60));
  } else if (c >= kFrames) {
    done = 1;
    gTextureManager->Clear();
  }
  ++counter_;
  // pad_ is already set here, because the first update assigns it before this check.
  if (pad_->IsPressed(kOkButton)) done = 1;
}

void LogoScene::Draw() {
  if (counter_ >= 1 && counter_ < kFrames) logo_.Draw(sprite_, 0, 0);
}
