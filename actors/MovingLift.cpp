/*
 * Moves a lift along a path round its cell. Each frame the lift is placed at the start angle plus
 * speed × 8 × frameCounter, masked into one turn, and the mode chooses circle, vertical or
 * horizontal motion. KeepPreviousBox runs before each move, and Reset returns the lift to its
 * start phase.
 */
#include "actors/MovingLift.h"

#include <algorithm>
#include <cstdlib>

#include "engine/SinTable.h"
#include "engine/TextureManager.h"

namespace {

// By the absolute speed, 1 to 3.
const char* const kPictures[3] = {"Img\\Object\\liftY.png", "Img\\Object\\liftG.png", "Img\\Object\\liftR.png"};

}  // namespace

MovingLift::MovingLift(int angle, int speed, int mode) : angle(angle), speed(speed), mode(mode) {
  state = kActorActive;
  // The picture is chosen by absolute speed, clamped to 1 to 3: speed 0 takes the first picture
  // and -5 the third.
  const int index = std::clamp(std::abs(speed), 1, 3) - 1;
  picture.SetTexture(gTextureManager->Get(kPictures[index]), 0, 0);
}

void MovingLift::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceAt(angle);
  KeepPreviousBox();
}

void MovingLift::PlaceAt(int phase) {
  float px = static_cast<float>(x);
  float py = static_cast<float>(y);
  // Vertical mode keeps x on the cell, and horizontal mode keeps y.
  if (mode != kVertical) px += kRadius * gSinTable->Cos(phase);
  if (mode != kHorizontal) py += kRadius * gSinTable->Sin(phase);
  PlaceBox(px - 1.5f, py);
}

void MovingLift::Update() {
  KeepPreviousBox();
  if (state != kActorActive) return;
  frameCounter += 1;
  // Speed 1 adds 8 a frame, so a 4096 turn takes 512 frames; the mask also wraps negative sums
  // into range.
  PlaceAt((angle + speed * 8 * frameCounter) & (SinTable::kTurn - 1));
}

void MovingLift::Reset() {
  frameCounter = 0;
  PlaceAt(angle);
}
