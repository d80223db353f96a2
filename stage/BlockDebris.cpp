/*
 * Creates and runs the four pieces of a broken brick. BlockDebris::Init gives each fragment its
 * offsets within the cell, its texture rectangle and its launch speed. Each fragment then flies
 * and spins every update, and is marked dead once it is below the view.
 */
#include "stage/BlockDebris.h"

#include "engine/TextureManager.h"

BlockFragment::BlockFragment() : Task(0xF000, 0xF000) {
  drawable.SetTexture(gTextureManager->Get("Img\\Field\\breakblock.png"), 0, 0);
}

void BlockFragment::Init(float column, float row, int piece, const Handle<Camera>& stageCamera) {
  struct Piece {
    float left, top, right, bottom;  // offsets within the cell, pixels
    TexRect rect;
    float vx, vy;
  };
  // The upper pieces launch with speeds (±2, 7) and the lower pieces with (±3, 10). Each lower
  // piece reuses the texture rectangle of the upper piece on the opposite side.
  static const Piece pieces[] = {
      {0, 32, 12, 16, {0.0f, 0.0f, 0.34375f, 0.46875f}, -2, 7},
      {12, 32, 32, 16, {0.40625f, 0.0f, 1.0f, 0.46875f}, 2, 7},
      {0, 15, 18, 0, {0.40625f, 0.0f, 1.0f, 0.46875f}, -3, 10},
      {19, 15, 32, 0, {0.0f, 0.0f, 0.34375f, 0.46875f}, 3, 10},
  };
  // piece & 3 keeps any index within the four entries.
  const Piece& p = pieces[piece & 3];
  body.camera.Assign(stageCamera);
  // Converts the cell to pixels: column 3, row 2 puts the bottom-left corner at (96, 64), and a
  // top offset of 32 is the cell's top edge.
  const float x = column * 32.0f;
  const float y = row * 32.0f;
  body.shape.SetRect(x + p.left, y + p.top, x + p.right, y + p.bottom);
  body.shape.texRect = p.rect;
  body.vx = p.vx;
  body.vy = p.vy;
  body.offsetX = 0.0f;
  body.offsetY = 0.0f;
}

void BlockFragment::Update() {
  body.Fly();
  // Dead is set before Spin, so the piece still spins that update, but Draw skips it from then on.
  if (body.BelowView()) dead = 1;
  body.Spin();
}

void BlockFragment::Draw() {
  if (!IsDead()) drawable.Draw(body.working, 0, 0);
}

void BlockDebris::Init(float column, float row, const Handle<Camera>& stageCamera) {
  for (int piece = 0; piece < kPieces; ++piece) fragments[piece].Init(column, row, piece, stageCamera);
}
