#include "stage/RiftaBackground.h"

#include "engine/MersenneTwister.h"
#include "engine/SinTable.h"

// Seeds the twister with 0, so the sixteen eyes get the same placement every time. Update counts
// frames and moves the eyes. Draw scrolls the texture coordinates with the view, warps the mesh,
// and renders the grid and then the eyes.
RiftaBackground::RiftaBackground() : surface(new Drawable(true)), mesh(new SpriteGrid(kColumns, kRows)) {
  LoadTexture(*surface, "Img\\Back\\Rifta\\Rifta.png", 1, 0);
  MersenneTwister random(0);
  for (int k = 0; k < 16; ++k) {
    // Sizes grow by 4 from 32 up to 92 pixels, and each eye is half as tall as it is wide.
    const float size = static_cast<float>(32 + 4 * k);
    const auto x = static_cast<float>(random.NextReal(640));
    const auto y = static_cast<float>(random.NextReal(480));
    auto* eye = new RiftaEye;
    eyes.emplace_back(eye);
    eye->Init(x, y, size, size / 2.0f);
    const float speedX = static_cast<float>(random.NextReal(4)) - 2.0f;
    const float speedY = static_cast<float>(random.NextReal(4)) - 2.0f;
    // The smallest eye moves with 1/16 of the camera, the largest one to one.
    const float share = 1.0f / static_cast<float>(16 - k);
    eye->SetMotion(speedX, speedY, share, share);
  }
  Warp();
}

void RiftaBackground::Warp() {
  const int n = frameCount;
  for (int c = 0; c < kColumns; ++c) {
    // Each column sits at its base 32 * (c - 1) and sways by up to one tile. Its phase moves 8
    // steps per frame, and the mask keeps the index in 0 to 4095.
    const float x = 32.0f * (static_cast<float>(c - 1) + gSinTable->Cos((256 * c - 1024 + 8 * n) & 4095));
    for (int r = 0; r < kRows; ++r) mesh->Point(r, c).x = x;
  }
  for (int r = 0; r < kRows; ++r) {
    // Rows sway by half a tile, with twice the column's phase speed.
    const float y = 32.0f * static_cast<float>(r - 1) + 16.0f * gSinTable->Cos((512 * r - 1024 + 16 * n) & 4095);
    for (int c = 0; c < kColumns; ++c) mesh->Point(r, c).y = y;
  }
}

void RiftaBackground::Update() {
  frameCount += 1;
  for (const Handle<RiftaEye>& eye : eyes) eye->Update();
}

void RiftaBackground::Draw() {
  const ScrollView view = Scroll();
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      GridPoint& point = mesh->Point(r, c);
      // u steps by 1/17 per column and shifts with the view, so the texture scrolls under the
      // swaying mesh.
      point.u = static_cast<float>(c) / 17.0f + view.cx / 64.0f;
      point.v = static_cast<float>(r) / 17.0f + view.cy / 64.0f;
    }
  }
  Warp();
  surface->RenderGrid(*mesh, 0, 0);
  for (const Handle<RiftaEye>& eye : eyes) eye->Draw(view.cx, view.cy);
}
