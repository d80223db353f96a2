#include "stage/BlockDebris.h"

#include "engine/TextureManager.h"
#include "engine/Transform2D.h"

BlockFragment::BlockFragment() : Task(0xF000, 0xF000) {
  drawable.SetTexture(gTextureManager->Get("Img\\Field\\breakblock.png"), 0, 0);
}

void BlockFragment::Init(float column, float row, int piece, const Handle<Camera>& stageCamera) {
  struct Piece {
    float left, top, right, bottom;  // offsets within the cell, pixels
    TexRect rect;
    float vx, vy;
  };
  static const Piece pieces[] = {
      {0, 32, 12, 16, {0.0f, 0.0f, 0.34375f, 0.46875f}, -2, 7},
      {12, 32, 32, 16, {0.40625f, 0.0f, 1.0f, 0.46875f}, 2, 7},
      {0, 15, 18, 0, {0.40625f, 0.0f, 1.0f, 0.46875f}, -3, 10},
      {19, 15, 32, 0, {0.0f, 0.0f, 0.34375f, 0.46875f}, 3, 10},
  };
  const Piece& p = pieces[piece & 3];
  camera.Assign(stageCamera);
  const float x = column * 32.0f;
  const float y = row * 32.0f;
  base.SetRect(x + p.left, y + p.top, x + p.right, y + p.bottom);
  base.texRect = p.rect;
  vx = p.vx;
  vy = p.vy;
  xOffset = 0.0f;
  yOffset = 0.0f;
}

void BlockFragment::Update() {
  xOffset += vx;
  yOffset += vy;
  vy -= 0.8f;
  Handle<Camera> view;
  view.AssignFromWeak(camera);
  const float viewX = view ? view->viewX : 0.0f;
  const float viewY = view ? view->viewY : 0.0f;
  Transform2D move;
  move.SetTranslation(xOffset - viewX * 32.0f, yOffset - viewY * 32.0f);
  move.Apply(current, base);
  if (current.cornerY[0] < -4.0f) dead = 1;  // below the view
  angle += 300;
  current.Rotated(current, angle, true);
}

void BlockFragment::Draw() {
  if (!IsDead()) drawable.Draw(current, 0, 0);
}

void BlockDebris::Init(float column, float row, const Handle<Camera>& stageCamera) {
  for (int piece = 0; piece < 4; ++piece) fragments[piece].Init(column, row, piece, stageCamera);
}

void BlockDebris::Update() {
  bool allDead = true;
  for (BlockFragment& fragment : fragments) {
    if (fragment.IsDead()) continue;
    allDead = false;
    fragment.Update();
  }
  if (allDead) dead = 1;
}

void BlockDebris::Draw() {
  for (BlockFragment& fragment : fragments)
    if (!fragment.IsDead()) fragment.Draw();
}
