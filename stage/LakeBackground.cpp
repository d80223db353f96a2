/*
 * Draws a lake scene: two copies of one wide water sprite, then the sky and the far land, each a
 * copy of a stored sprite with its texture slid. The water moves with time and the horizontal
 * scroll, one sheet against the other. The sky moves with time only, and the land with the scroll
 * only.
 */
#include "stage/LakeBackground.h"

LakeBackground::LakeBackground() {
  LoadTexture(water_, "Img\\Back\\Lake\\wave_lake.png", 1, 1);
  LoadTexture(sky_, "Img\\Back\\Lake\\sky_lake.png", 1, 0);
  LoadTexture(land_, "Img\\Back\\Lake\\land_lake.png", 1, 0);
  waterSprite_.SetRect(-5680.0f, 120.0f, 6320.0f, 0.0f);
  waterSprite_.SetDepths(10000.0f, 10000.0f, 0.0f, 0.0f);
  waterSprite_.texRect = TexRect{0.0f, 0.0f, 1.8f, 1.0f};
  skySprite_.SetRect(0.0f, 480.0f, 640.0f, 225.0f);
  landSprite_.SetRect(0.0f, 343.0f, 640.0f, 215.0f);
  landSprite_.texRect = TexRect{0.0f, 0.0f, 1.25f, 1.0f};
}

void LakeBackground::Draw() {
  const ScrollView view = Scroll();
  const float drift = static_cast<float>(frameCount) / 8192.0f;
  // Sheet A opaque, sheet B half transparent over it, sliding the other way.
  const struct {
    float du;
    float dv;
    std::uint32_t far;
    std::uint32_t near;
  } sheets[2] = {{drift, 1.0f / 64.0f, 0xFF808080, 0xFFFFFFFF}, {-drift, 0.0f, 0x80808080, 0x80FFFFFF}};
  for (const auto& sheet : sheets) {
    Sprite water;
    water.CopyFrom(waterSprite_);
    ShiftTexture(water, sheet.du + view.cx / 320.0f, sheet.dv);
    water.SetColors(sheet.far, sheet.far, sheet.near, sheet.near);
    // Only corners 2 and 3, the depth-0 near edge, move with the vertical scroll, by four pixels
    // per unit of cy.
    water.cornerY[2] -= 4.0f * view.cy;
    water.cornerY[3] -= 4.0f * view.cy;
    water_.Draw(water, 0, 0);
  }
  Sprite sky;
  sky.CopyFrom(skySprite_);
  ShiftTexture(sky, static_cast<float>(frameCount) / 4096.0f);
  sky_.Draw(sky, 0, 0);
  Sprite land;
  land.CopyFrom(landSprite_);
  ShiftTexture(land, view.cx / 512.0f);
  land_.Draw(land, 0, 0);
}
