/*
 * Builds the hall once as sprites at fixed pixel positions and depths, then draws them moved by
 * the scroll view. Pillars and wall panels repeat every 800 pixels, so the draw methods place
 * copies from the scroll position wrapped by 800. The ceiling, floor and beams span 1920 pixels
 * with the texture repeated twice, and they slide their texture by k instead of moving sideways.
 * The draw methods use the pillar, beam and wall textures that LoadImages binds.
 */
#include "stage/CorridorHall.h"

namespace {

constexpr std::uint32_t kShade = 0xFF7F7F7F;

void MakePiece(Sprite& piece, float left, float top, float right, float bottom, float depth, std::uint32_t colour,
               float repeats = 1.0f) {
  piece.SetRect(left, top, right, bottom);
  piece.SetDepth(depth);
  piece.SetColor(colour);
  // repeats is the texture's u range, so 2 tiles the image twice across the wide planes and beams.
  piece.texRect = TexRect{0.0f, 0.0f, repeats, 1.0f};
}

}  // namespace

CorridorHall::CorridorHall(std::uint32_t lightColour) {
  // A face whose left and right corners lie at depths 832 and 800 runs into
  // the screen: the pillar is a box 32 wide and 32 deep.
  MakePiece(pillarLeft_, 0.0f, 768.0f, 0.0f, 0.0f, 0.0f, kShade);
  pillarLeft_.SetDepths(832.0f, 800.0f, 832.0f, 800.0f);
  MakePiece(pillarRight_, 32.0f, 768.0f, 32.0f, 0.0f, 0.0f, kShade);
  pillarRight_.SetDepths(832.0f, 800.0f, 832.0f, 800.0f);
  MakePiece(pillarFront_, 0.0f, 768.0f, 32.0f, 0.0f, 800.0f, lightColour);
  MakePiece(topBeam_, -640.0f, 800.0f, 1280.0f, 768.0f, 800.0f, kShade, 2.0f);
  MakePiece(ceiling_, -640.0f, 768.0f, 1280.0f, 768.0f, 0.0f, lightColour, 2.0f);
  // Top corners at depth 832 and bottom corners at 800 lay the ceiling flat at y 768; the floor
  // does the same at y 0.
  ceiling_.SetDepths(832.0f, 832.0f, 800.0f, 800.0f);
  MakePiece(bottomBeam_, -640.0f, 0.0f, 1280.0f, -32.0f, 800.0f, kShade, 2.0f);
  MakePiece(floor_, -640.0f, 0.0f, 1280.0f, 0.0f, 0.0f, 0xFFFFFFFF, 2.0f);
  floor_.SetDepths(832.0f, 832.0f, 800.0f, 800.0f);
  MakePiece(lowerWall_, 32.0f, -32.0f, 800.0f, -256.0f, 832.0f, 0xFF808080);
  MakePiece(panel, 32.0f, 768.0f, 800.0f, 0.0f, 832.0f, 0xFFFFFFFF);
  MakePiece(capSprite_, -320.0f, 1728.0f, 960.0f, 800.0f, 800.0f, 0xFF000000);
}

void CorridorHall::LoadImages(const std::string& folder) {
  LoadTexture(pillar_, (folder + "blos_hasi.png").c_str(), 1, 1);
  LoadTexture(beam_, (folder + "blos_hasi2.png").c_str(), 1, 1);
  LoadTexture(wall_, (folder + "kabe.png").c_str(), 0, 0);
}

void CorridorHall::PanelOffsets(float sx, float (&offsets)[3]) {
  float w = sx;
  while (w > 384.0f) w -= 800.0f;
  offsets[0] = -w;
  offsets[1] = -w - 800.0f;
  offsets[2] = 800.0f - w;
}

void CorridorHall::DrawPanels(Drawable& image, const Sprite& piece, const ScrollView& view) {
  float offsets[3];
  PanelOffsets(view.sx, offsets);
  // Each copy also moves by -sy, so the panels follow the vertical scroll.
  for (float dx : offsets) DrawMoved(image, piece, dx, -view.sy);
}

void CorridorHall::DrawBlackCap(const ScrollView& view) { DrawMoved(cap_, capSprite_, 0.0f, -view.sy); }

void CorridorHall::DrawSlid(Drawable& image, const Sprite& piece, const ScrollView& view, float k) {
  Sprite slid;
  slid.CopyFrom(piece);
  // Only the copy's texture is slid, so the stored piece keeps its place for the next frame.
  ShiftTexture(slid, k);
  DrawMoved(image, slid, 0.0f, -view.sy);
}

void CorridorHall::DrawPlanes(const ScrollView& view, float k) {
  DrawSlid(beam_, ceiling_, view, k);
  DrawSlid(beam_, floor_, view, k);
}

void CorridorHall::DrawWallAndPillars(const ScrollView& view) {
  if (-view.sy < 240.0f) DrawPanels(wall_, lowerWall_, view);
  const float py = -view.sy;
  // Pillars run from -sx in steps of 800 while below 1280, skipping those at or left of -1280: sx
  // 2000 draws at -1200, -400, 400 and 1200.
  for (float px = -view.sx; px < 1280.0f; px += 800.0f) {
    if (px <= -1280.0f) continue;
    DrawPillar(px, py);
    // While py is under 240, a second pillar 800 pixels lower fills the height below the first.
    if (py < 240.0f) DrawPillar(px, py - 800.0f);
  }
}

void CorridorHall::DrawPillar(float dx, float dy) {
  for (const Sprite* face : {&pillarLeft_, &pillarRight_, &pillarFront_}) DrawMoved(pillar_, *face, dx, dy);
}

void CorridorHall::DrawBeams(const ScrollView& view, float k) {
  DrawSlid(beam_, topBeam_, view, k);
  DrawSlid(beam_, bottomBeam_, view, k);
}
