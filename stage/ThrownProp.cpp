/*
 * Drops a block from rest at its map cell, with vy losing gravity each frame, until y is below -2;
 * it is drawn 32 pixels per tile from the camera view.
 */
#include "stage/ThrownProp.h"

void ThrownProp::Launch(const Handle<Block>& thrown, Camera* stageCamera) {
  block = thrown;
  camera = stageCamera;
  vy = 0.0f;
  column = block->column;
  row = block->row;
  gravity = 0.125f;
  y = static_cast<float>(row);
  x = static_cast<float>(column);
}

void ThrownProp::Update() {
  vy -= gravity;
  y += vy;
  if (y < -2.0f) dead = 1;  // below the map
}

void ThrownProp::Draw() {
  if (IsDead() || !block) return;
  block->Draw((x - camera->viewX) * 32.0f, (y - camera->viewY) * 32.0f);
}
