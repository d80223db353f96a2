/*
 * Draws the hall background. The star sky and a black cap appear only while the view's y stays
 * under 32; then come three copies of the sliding-door panel shaded by position, then the hall's
 * planes, wall, pillars and beams.
 */
#include "stage/EternalBackground.h"

#include <algorithm>

EternalBackground::EternalBackground() : hall_(0xFF7F7F7F) {
  hall_.LoadImages("Img\\Back\\Eternal\\");
  LoadTexture(panel_, "Img\\Back\\Eternal\\fusuma.png", 1, 0);
  LoadTexture(stars_, "Img\\Back\\Eternal\\StarSky.png", 1, 0);
  Sprite stars(0.0f, 480.0f, 640.0f, 0.0f);
  stars_.Upload(stars);  // never moves: written once
}

int EternalBackground::PanelShade(float x0, float x1) {
  const int middle = static_cast<int>(x0 + x1) / 2;
  // The centre x maps 0–768 onto 0–255: corners at 256 and 512 give centre 384 and shade 128.
  return std::clamp(middle * 256 / 768, 0, 255);
}

void EternalBackground::Draw() {
  const ScrollView view = Scroll();
  const float k = view.cx / 30.0f;
  if (view.cy < 32.0f) {
    stars_.Render(0, 0);
    hall_.DrawBlackCap(view);
  }
  float offsets[3];
  CorridorHall::PanelOffsets(view.sx, offsets);
  for (float dx : offsets) {
    Sprite panel;
    panel.CopyFrom(hall_.panel);
    const auto c = static_cast<std::uint32_t>(PanelShade(panel.cornerX[0] + dx, panel.cornerX[1] + dx));
    const std::uint32_t colour = 0x80000000u | c << 16 | c << 8 | 0xFFu;
    panel.SetColor(colour);
    DrawMoved(panel_, panel, dx, -view.sy);
  }
  hall_.DrawPlanes(view, k);
  hall_.DrawWallAndPillars(view);
  hall_.DrawBeams(view, k);
}
