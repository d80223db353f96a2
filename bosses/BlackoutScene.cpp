/*
 * Runs the blackout from one frame counter: Update applies the music and form changes at fixed
 * frames, and Draw turns the same counter into the disc's alpha.
 */
#include "bosses/BlackoutScene.h"

#include "bosses/StagedScene.h"
#include "engine/MusicManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/AreaMap.h"
#include "stage/Camera.h"
#include "stage/Player.h"

namespace {

constexpr int kRiseFrames = 45;
constexpr int kFallStart = 90;
constexpr int kGone = 135;
constexpr float kDiscPixels = 128.0f;

}  // namespace

BlackoutScene::BlackoutScene(const Handle<Controller>& input, std::uint8_t flag) : input(input), flag(flag) {
  black.SetTexture(gTextureManager->Get("Img\\Object\\Black.png"), 0, 0);
}

void BlackoutScene::Update() {
  ++frameCounter;
  if (frameCounter == 2) gMusicManager->Stop();
  if (frameCounter == kFormChangeFrame) {
    // Going dark saves the present form, which leaving restores along with kProtection frames of
    // invincibility.
    if (flag != 0) {
      player->savedForm = player->form;
      player->form = kFormDark;
      player->darkTimer = kDarkTimer;
    } else {
      player->form = player->savedForm;
      player->invincibility = kProtection;
    }
  }
  if (frameCounter < kEndFrame) return;
  gMusicManager->Play(flag != 0 ? "Music\\qdvDuskel.ogg" : areaMap->musicPath);
  finished = 1;
}

int BlackoutScene::DiscAlpha(int m) {
  // Integer steps: at m 30 the alpha is 30 x 255 / 45 = 170, and at m 100 it is 35 x 255 / 45 =
  // 198.
  if (m < kRiseFrames) return m * 255 / kRiseFrames;
  if (m < kFallStart) return 255;
  if (m < kGone) return (kGone - m) * 255 / kRiseFrames;
  return 0;
}

void BlackoutScene::Draw() {
  DrawMapField(*areaMap, true);
  areaMap->effects.Draw();
  player->Draw(camera->viewX, camera->viewY);
  // The player's centre in view pixels, 32 per tile; the disc is a square of kDiscPixels around
  // it.
  const float x = (player->CentreX() - camera->viewX) * 32.0f;
  const float y = (player->CentreY() - camera->viewY) * 32.0f;
  const float half = kDiscPixels * 0.5f;
  Sprite disc(x - half, y + half, x + half, y - half);
  disc.SetAlpha(static_cast<std::uint8_t>(DiscAlpha(frameCounter)));
  black.Draw(disc, 0, 0);
}
