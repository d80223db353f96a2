/*
 * Builds one of three heavenly scenes chosen by variant. The constructor's early returns split the
 * setup: variant 0 stops after the petals and the bulging sky mesh, variant 1 adds the hall with
 * its floor and ceiling boards, and variant 2 skips the garden but adds the paper-screen panels.
 * Update drifts the petals and slides the sky mesh's texture only for variants 0 and 1, and counts
 * frames for all. Draw picks its layers by variant and by the vertical scroll.
 */
#include "stage/HeavenBackground.h"

#include "engine/MersenneTwister.h"
#include "engine/SinTable.h"

namespace {

constexpr std::uint32_t kPetalSeed = 0x12345678;

}  // namespace

HeavenBackground::HeavenBackground(int variant) : variant(variant), hall_(0xFFBFBFBF) {
  if (variant != 2) {
    // A fixed seed places the petals the same way every time the scene is built.
    MersenneTwister random(kPetalSeed);
    for (int f = 0; f < 10; ++f) {
      const float size = 128.0f + 32.0f * static_cast<float>(f);
      // Layer f drifts at 1 / (12 - f), from 1/12 for the first pair of petals to 1/3 for the last
      // and largest pair.
      const float share = 1.0f / static_cast<float>(12 - f);
      for (int j = 0; j < 2; ++j) {
        DriftSprite& petal = petals[2 * f + j];
        const int x = random.NextInt(768 + 32 * f, 0);
        const int y = random.NextInt(608 + 32 * f, 0);
        petal.Set(static_cast<float>(x), static_cast<float>(y), size, size, 0xCCFFFFFF);
        petal.SetTexture("Img\\Back\\Heaven\\blos_yousakura.png", 0);
        petal.SetMotion(0.0f, 0.0f, share, share);
      }
    }
    LoadTexture(sky_, "Img\\Back\\Heaven\\blos_sky.png", 1, 1);
    skyMesh.Reset(new SpriteGrid(21, 21));
    // Rows 0, 10 and 20 stay straight; the others bulge by up to 50 pixels.
    for (int r = 0; r < 21; ++r) {
      for (int c = 0; c < 21; ++c) {
        GridPoint& point = skyMesh->Point(r, c);
        point.x = 32.0f * static_cast<float>(c);
        point.y = 24.0f * static_cast<float>(r) +
                  50.0f * gSinTable->Cos((4096 * c / 20) & 4095) * gSinTable->Sin((4096 * r / 20) & 4095);
      }
    }
  }
  if (variant == 0) return;
  hall_.LoadImages("Img\\Back\\Heaven\\");
  LoadTexture(boards_, "Img\\Back\\Heaven\\blos_ita.png", 1, 1);
  for (Sprite* board : {&boardFloor_, &boardCeiling_}) {
    board->SetDepths(832.0f, 832.0f, 1312.0f, 1312.0f);
    board->texRect = TexRect{0.0f, 0.0f, 4.0f, 1.0f};
  }
  boardFloor_.SetRect(-640.0f, 0.0f, 1280.0f, 0.0f);
  boardCeiling_.SetRect(-640.0f, 768.0f, 1280.0f, 640.0f);
  boardCeiling_.SetColor(0xFF7F7F7F);
  if (variant != 2) return;
  LoadTexture(panel_, "Img\\Back\\Heaven\\shouji.png", 1, 0);
  hall_.panel.SetColors(0xFFFFAFAF, 0xFFFFAFAF, 0xFFFFCFCF, 0xFFFFCFCF);
}

void HeavenBackground::Update() {
  if (variant == 0 || variant == 1) {
    for (DriftSprite& petal : petals) petal.Update();
    // The sky creeps sideways.
    for (std::uint32_t n = 0; n < skyMesh->PointCount(); ++n) skyMesh->points.Data()[n].u += 1.0f / 1024.0f;
  }
  frameCount += 1;
}

void HeavenBackground::DrawBoards(const ScrollView& view, float k) {
  for (const Sprite* board : {&boardFloor_, &boardCeiling_}) {
    Sprite slid;
    slid.CopyFrom(*board);
    // Since k is cx / 30, a cx of 30 passes a shift of 2 to the boards.
    ShiftTexture(slid, 2.0f * k);
    DrawMoved(boards_, slid, 0.0f, -view.sy);
  }
}

void HeavenBackground::Draw() {
  const ScrollView view = Scroll();
  const float k = view.cx / 30.0f;
  // Variant 1 shows the garden only while cy is under 32, the same case in which it draws the
  // black cap.
  const bool garden = variant == 0 || (variant == 1 && view.cy < 32.0f);
  if (garden) {
    sky_.RenderGrid(*skyMesh, 0, 0);
    for (int i = 0; i < 20; ++i) petals[i].Draw(view.cx, view.cy, i % 2 == 0);
  }
  if (variant == 1 && view.cy < 32.0f) hall_.DrawBlackCap(view);
  if (variant == 2) hall_.DrawPanels(panel_, hall_.panel, view);
  // Variant 0 has no hall and stops here.
  if (variant != 1 && variant != 2) return;
  if (variant == 1) DrawBoards(view, k);
  hall_.DrawPlanes(view, k);
  hall_.DrawWallAndPillars(view);
  hall_.DrawBeams(view, k);
}
