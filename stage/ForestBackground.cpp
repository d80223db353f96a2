/*
 * Builds a forest scene of leaf and trunk strips at growing depths over a creeping sky, and draws
 * it back to front. The constructor lays out the stored sprites once. Draw copies each one, slides
 * the copy's texture by the horizontal scroll scaled for its depth, and draws it moved by the
 * vertical scroll, so the stored sprites never change.
 */
#include "stage/ForestBackground.h"

namespace {

// A strip at depth 1200 i that spans the view exactly once projected.
void MakeStrip(Sprite& strip, int i, float top, float bottom, float u, float width) {
  // The strip widens by 480 on each side per depth step, so at i = 2 it runs from -960 to 1600.
  const float spread = 480.0f * static_cast<float>(i);
  strip.SetRect(-spread, top, 640.0f + spread, bottom);
  strip.SetDepth(1200.0f * static_cast<float>(i));
  strip.texRect = TexRect{u, 0.0f, u + width, 1.0f};
}

}  // namespace

ForestBackground::ForestBackground() {
  LoadTexture(leaf_, "Img\\Back\\Forest\\leaf-forest.png", 1, 0);
  LoadTexture(trunk_, "Img\\Back\\Forest\\trunk_forest.png", 1, 0);
  LoadTexture(sky_, "Img\\Back\\Forest\\sky_forest.png", 1, 0);
  for (int i = 0; i < 5; ++i) MakeStrip(leafStrips_[i], i, 300.0f, 940.0f, 0.0f, 1.0f + 1.5f * static_cast<float>(i));
  const float offsets[3] = {0.0f, 0.7f, 0.3f};
  for (int i = 0; i < 3; ++i) {
    MakeStrip(trunkStrips_[i], i, 480.0f, -32.0f, offsets[i], 1.0f + 1.5f * static_cast<float>(i));
    trunkStrips_[i].SetColors(0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFF000000);
  }
  skySprite_.SetRect(0.0f, 480.0f, 640.0f, 120.0f);
}

void ForestBackground::Draw() {
  const ScrollView view = Scroll();
  const bool high = view.sy > 330.0f;
  if (high) {
    Sprite sky;
    sky.CopyFrom(skySprite_);
    ShiftTexture(sky, static_cast<float>(frameCount) * 0.0002f);
    sky_.Draw(sky, 0, 0);
  }
  const float g = view.sx / 640.0f;
  auto drawStrip = [&](Drawable& drawable, const Sprite& stored, float k) {
    Sprite strip;
    strip.CopyFrom(stored);
    ShiftTexture(strip, k);
    DrawMoved(drawable, strip, 0.0f, -view.sy);
  };
  for (int n = 4; n >= 0; --n) {
    // Deeper strips slide more slowly: with sx at 640, strip 2 gets k = 1 / 4.
    const float k = g / (1.5f * static_cast<float>(n) + 1.0f);
    if (n == 4) {
      if (high) drawStrip(leaf_, leafStrips_[4], k);
      continue;
    }
    if (n < 3 && view.sy < 400.0f) drawStrip(trunk_, trunkStrips_[n], k);
    drawStrip(leaf_, leafStrips_[n], k);
  }
}
