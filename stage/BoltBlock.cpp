/*
 * Drives bolts down columns of frame blocks. A hip drop on a bolt standing on a frame, or on a
 * bolt in row 0, makes the bolt non-solid and starts a four-update drive. When the drive ends,
 * Update puts a successor bolt in the cell below, unless the bolt is in row 0 or the cell lookup
 * returns null, and marks this bolt destroyed. MakeSuccessor lets a counted bolt stay counted
 * without adding to gBoltCount again.
 */
#include "stage/BoltBlock.h"

#include "engine/TextureManager.h"
#include "stage/GameState.h"

int gBoltCount = 0;

BoltBlock::BoltBlock() : shown(pictures.frames) {
  static const char* const images[] = {"Img/Field/bolt1.png", "Img/Field/bolt2.png", "Img/Field/bolt3.png",
                                       "Img/Field/bolt4.png"};
  for (int i = 0; i < 4; ++i) pictures.frames[i].SetTexture(gTextureManager->Get(images[i]), 1, 0);
  framePicture.SetTexture(gTextureManager->Get("Img/Field/boltFrame.png"), 1, 0);
}

int BoltBlock::Collide(float left, float top, float right, float bottom, float vx, float vy) {
  if (driven != 0) return kSideNone;  // the player sinks with the bolt
  return SolidBlock::Collide(left, top, right, bottom, vx, vy);
}

int BoltBlock::HipDropHit() {
  if (driven != 0) return 2;
  // Row 0 has no cell below, so the drive starts without removing a frame, and when it ends the
  // bolt is only destroyed.
  if (row == 0) {
    solidity = 0;
    driven = 1;
    driveFrames = 4;
    return 1;
  }
  Handle<Block>* below = gGameState->CurrentArea()->Cell(column, row - 1);
  if (below != nullptr && *below && (*below)->code == kFrameCode) {
    driven = 1;
    driveFrames = 4;
    // The frame's cell is released when the drive starts, four updates before the successor is
    // placed there.
    below->Release();
    solidity = 0;
    return 1;
  }
  // A hit with no frame below only steps the bolt to its next picture and reports that the block
  // holds (2).
  shown.Next();
  return 2;
}

void BoltBlock::Update() {
  if (driven == 0) return;
  if (driveFrames > 0) {
    driveFrames -= 1;
    shown.Next();
  }
  // Reached on the update in which driveFrames reaches 0.
  if (driveFrames != 0) return;
  if (row != 0) {
    Handle<Block>* below = gGameState->CurrentArea()->Cell(column, row - 1);
    if (below != nullptr) {
      BoltBlock* next = MakeSuccessor();
      next->column = column;
      next->row = row - 1;
      next->code = code;
      below->Reset(next);
    }
  }
  destroyed = 1;
  shown.Next();
}

void BoltBlock::Draw(float x, float y) {
  if (driven == 0) {
    sprite.SetRect(x, y + 32.0f, x + 32.0f, y);
    shown.Current().Draw(sprite, 0, 0);
    return;
  }
  // The frame that the drive removed, then the bolt sliding down into it.
  Sprite frame;
  frame.SetRect(x, y, x + 32.0f, y - 32.0f);
  framePicture.Draw(frame, 0, 0);
  // d is 8 per frame left: at 32 the sprite covers the bolt's own cell, and at 0 it covers the
  // cell below, so the bolt slides down over the frame picture.
  const float d = static_cast<float>(driveFrames * 8);
  sprite.SetRect(x, y + d, x + 32.0f, y - 32.0f + d);
  shown.Current().Draw(sprite, 0, 0);
}

CountedBoltBlock::CountedBoltBlock(int count) { gBoltCount += count; }

int CountedBoltBlock::HipDropHit() {
  const int hit = BoltBlock::HipDropHit();
  // Only a hit that starts a drive lowers the count, and the count is never taken below 0.
  if (hit == 1 && gBoltCount > 0) gBoltCount -= 1;
  return hit;
}
