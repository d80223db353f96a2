/*
 * Draws a night sky with fixed stars and a fixed moon, uploaded once, then three cloud sheets and
 * three strips in turn. The sheets sit lower and brighter by index. Each frame, a copy of each
 * sheet and a new strip slide their textures by a shared term t built from time and the horizontal
 * scroll.
 */
#include "stage/NightSkyBackground.h"

NightSkyBackground::NightSkyBackground() {
  LoadTexture(stars_, "Img\\Back\\Ovi\\StarSky.png", 1, 0);
  LoadTexture(moon_, "Img\\Back\\Sky\\Moon.png", 1, 0);
  LoadTexture(cloud_, "Img\\Back\\Ovi\\QCloud.png", 1, 0);
  const char* const strips[3] = {"Img\\Back\\Sky\\a.png", "Img\\Back\\Sky\\b.png", "Img\\Back\\Sky\\c.png"};
  for (int i = 0; i < 3; ++i) LoadTexture(strips_[i], strips[i], 1, 0);

  // The sky and the moon never move: their vertices are written once.
  Sprite stars(0.0f, 480.0f, 640.0f, 0.0f);
  stars.texRect = TexRect{0.0f, 0.0f, 1.0f, 0.75f};
  stars_.Upload(stars);
  Sprite moon(500.0f, 464.0f, 564.0f, 400.0f);
  moon_.Upload(moon);

  const std::uint32_t shades[3] = {0xFF999999, 0xFFCCCCCC, 0xFFFFFFFF};
  for (int i = 0; i < 3; ++i) {
    const float drop = 72.0f * static_cast<float>(i);
    sheets_[i].SetRect(-192.0f, -256.0f - drop, 832.0f, 256.0f - drop);
    sheets_[i].SetColor(shades[i]);
  }
}

void NightSkyBackground::Draw() {
  const ScrollView view = Scroll();
  const float t = static_cast<float>(frameCount) * 0.0002f + view.cx / 320.0f;
  stars_.Render(0, 0);
  moon_.Render(0, 0);
  for (int i = 0; i < 3; ++i) {
    const float n = static_cast<float>(i);
    Sprite sheet;
    sheet.CopyFrom(sheets_[i]);
    // Sheet n slides by (n + 1) t and strip n by (n + 1.5) t + n / 3, so at t = 0.5 strip 1 shifts
    // by 1.25 + 1/3.
    ShiftTexture(sheet, (n + 1.0f) * t);
    cloud_.Draw(sheet, 0, 0);
    Sprite strip(0.0f, 600.0f - 100.0f * n, 640.0f, 280.0f - 100.0f * n);
    ShiftTexture(strip, (n + 1.5f) * t + n / 3.0f);
    strips_[i].Draw(strip, 0, 0);
  }
}
