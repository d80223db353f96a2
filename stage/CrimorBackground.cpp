/*
 * Builds and draws a layered night background: a sky, a moon turned by an angle that grows with
 * the frame count, four cloud quads drifting left at their own speeds, a silhouette scrolled at a
 * fraction of the view's scroll, and, for variant 0 only, a six-by-two grid of wall texture shaded
 * per point. Update advances the frame count and the clouds; Draw reads the scroll once and paints
 * back to front, so each layer covers the ones before it.
 */
#include "stage/CrimorBackground.h"

CrimorBackground::CrimorBackground(int variant) : variant(variant) {
  LoadTexture(sky_, "Img\\Back\\Crimor\\sky.png", 1, 0);
  LoadTexture(moon_, "Img\\Back\\Crimor\\moon.png", 1, 0);
  const char* const clouds[4] = {"Img\\Back\\Sky\\a.png", "Img\\Back\\Sky\\b.png", "Img\\Back\\Sky\\c.png",
                                 "Img\\Back\\Sky\\d.png"};
  const float speeds[4] = {-0.5f, -1.5f, -1.0f, -2.0f};
  for (int k = 0; k < 4; ++k) {
    // Cloud k starts at 128·k on both axes (cloud 3 at 384, 384); with zero parallax the clouds
    // ignore the camera and wrap horizontally every 640 + 512 pixels.
    const float place = 128.0f * static_cast<float>(k);
    clouds_[k].SetTexture(clouds[k], 0);
    clouds_[k].Set(place, place, 512.0f, 256.0f, 0xFFFFFFFF);
    clouds_[k].SetMotion(speeds[k], 0.0f, 0.0f, 0.0f);
  }
  LoadTexture(silhouette_, "Img\\Back\\Crimor\\silhouette.png", 1, 0);
  skySprite_.SetRect(0.0f, 480.0f, 640.0f, 0.0f);
  moonSprite_.SetRect(300.0f, 612.0f, 812.0f, 100.0f);
  silhouetteSprite_.SetRect(0.0f, 512.0f, 640.0f, 0.0f);
  // Only variant 0 gets the wall, so wallGrid_ stays empty otherwise and Draw must make the same
  // test before touching it.
  if (variant != 0) return;

  LoadTexture(wall_, "Img\\Back\\Crimor\\wall.png", 1, 0);
  wallGrid_.Reset(new SpriteGrid(6, 2));
  wallGrid_->SetRect(0.0f, 512.0f, 640.0f, 0.0f);
  // Dark at the sides, bright in the middle and at the top.
  const std::uint32_t lower[6] = {0xFF000000, 0xFF303030, 0xFF808080, 0xFF808080, 0xFF303030, 0xFF000000};
  const std::uint32_t upper[6] = {0xFF000000, 0xFF808080, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF808080, 0xFF000000};
  for (int c = 0; c < 6; ++c) {
    wallGrid_->Point(0, c).colour = lower[c];
    wallGrid_->Point(1, c).colour = upper[c];
  }
}

void CrimorBackground::Update() {
  frameCount += 1;
  for (DriftSprite& cloud : clouds_) cloud.Update();
}

void CrimorBackground::Draw() {
  const ScrollView view = Scroll();
  sky_.Draw(skySprite_, 0, 0);
  Sprite turned;
  moon_.Draw(moonSprite_.Rotated(turned, 2 * frameCount, false), 0, 0);
  for (DriftSprite& cloud : clouds_) cloud.Draw(view.cx, view.cy, false);

  Sprite silhouette;
  silhouette.CopyFrom(silhouetteSprite_);
  // The texture window is 1.25 images wide and slides one image width per 1280 pixels of
  // horizontal scroll.
  silhouette.texRect = TexRect{view.sx / 1280.0f, 0.0f, view.sx / 1280.0f + 1.25f, 1.0f};
  Sprite lowered;
  silhouette_.Draw(silhouette.Translated(lowered, 0.0f, -view.sy / 2.0f, false), 0, 0);

  if (variant != 0) return;
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 6; ++c) {
      GridPoint& point = wallGrid_->Point(r, c);
      point.u = view.sx / 160.0f + static_cast<float>(c);
      point.v = -2.0f * static_cast<float>(r) - view.sy / 480.0f;
    }
  }
  wall_.RenderGrid(*wallGrid_, 0, 0);
}
