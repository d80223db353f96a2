/*
 * Moves the broom out of its block and along its pendulum path, and hands over the broom form when
 * taken. Update lifts it for 11 frames, fixes the pivot on frame 12, then swings. stepX keeps its
 * sideways step for Draw's facing.
 */
#include "actors/BroomItem.h"

#include <cmath>

#include "stage/Player.h"

void BroomItem::Init(int blockColumn, int blockRow) {
  column = blockColumn;
  row = blockRow;
  x = static_cast<float>(blockColumn);
  y = static_cast<float>(blockRow);
  frameCounter = 0;
  stepX = 0.0f;
  dead = 0;
}

void BroomItem::Update() {
  const int n = ++frameCounter;
  const float before = x;
  if (n < 12) {
    // The lift shrinks by 1/16 each frame, from 11/16 on frame 1 to 1/16 on frame 11, 66/16 tiles
    // in all.
    y += static_cast<float>(12 - n) * 0.0625f;
  } else if (n == 12) {
    pivotX = x + static_cast<float>(5.0 * std::sin(0.5));
    // The pivot lies 5 tiles away at 0.5 radians. A swing angle near -0.5 therefore starts the
    // broom where the lift left it.
    pivotY = y + static_cast<float>(5.0 * std::cos(0.5));
  } else {
    pivotY -= 0.01953125f;
    // The angle swings between -0.5 and 0.5 radians, one period in 2π/0.09375, about 67 frames.
    // Meanwhile the pivot sinks 5/256 tile a frame.
    const float theta = static_cast<float>(-0.5 * std::cos(0.09375 * (n - 12)));
    x = pivotX + static_cast<float>(5.0 * std::sin(theta));
    y = pivotY - static_cast<float>(5.0 * std::cos(theta));
  }
  stepX = before - x;
  if (!Touched() && y < -2.0f) dead = 1;
}

void BroomItem::Draw() {
  Sprite sprite;
  // The flag is true when the broom moved left or held still this frame.
  Quad(sprite, !(stepX < 0.0f));
  picture.Draw(sprite, 0, 0);
}

bool BroomItem::Take(Player& player) {
  // In the dark form the current form stays; the broom only becomes the saved form.
  if (player.form == kFormDark) {
    Play(kBroomCatchSound);
    player.savedForm = kFormBroom;
  } else {
    Play(player.form == kFormOrb ? kOrbCatchSound : kBroomCatchSound);
    player.SetBroomForm();
  }
  ScoreFromChain();
  return true;
}
