/*
 * Sets up and runs the four pieces of a broken ice block. Init fills each fragment from a fixed
 * table of offsets and speeds, placed at the block's corner scaled to pixels and following the
 * stage camera. Each fragment then flies, marks itself dead once out of view, and spins.
 */
#include "stage/IceDebris.h"

#include "engine/TextureManager.h"

void IceFragment::Update() {
  body.Fly();
  if (!SpriteInView(body.working)) dead = 1;
  body.Spin();
}

void IceFragment::Draw() {
  if (!IsDead()) picture.Draw(body.working, 0, 0);
}

void IceDebris::Init(float x, float y, const Handle<Camera>& stageCamera) {
  for (int piece = 0; piece < kPieces; ++piece) InitPiece(x, y, piece, stageCamera);
}

void IceDebris::InitPiece(float x, float y, int piece, const Handle<Camera>& stageCamera) {
  struct Piece {
    float left, top, right, bottom;  // offsets within the tile, pixels
    bool mirrored;
    float vx, vy;
  };
  static const Piece pieces[kPieces] = {
      {0, 32, 16, 16, false, -2, 7},
      {16, 32, 32, 16, true, 2, 7},
      {0, 16, 16, 0, false, -3, 10},
      {16, 16, 32, 0, true, 3, 10},
  };
  const Piece& p = pieces[piece];
  IceFragment& fragment = fragments[piece];
  fragment.body.camera.Assign(stageCamera);
  fragment.picture.SetTexture(gTextureManager->Get("Img\\Object\\breakICE.png"), 0, 0);
  const float left = x * 32.0f;
  const float bottom = y * 32.0f;
  fragment.body.shape.SetRect(left + p.left, bottom + p.top, left + p.right, bottom + p.bottom);
  // The right-hand pieces are flipped horizontally and move with a positive vx, mirroring their
  // left partners.
  if (p.mirrored) fragment.body.shape.Scaled(fragment.body.shape, -1.0f, 1.0f, true);
  fragment.body.vx = p.vx;
  fragment.body.vy = p.vy;
  fragment.body.offsetX = 0.0f;
  fragment.body.offsetY = 0.0f;
}
