/*
 * Moves an orb item that rolls and bounces. On its first Update it picks a rolling direction away
 * from the player. From then on it falls by 1/128 a frame down to -0.21875, bounces back to
 * 0.21875 off the ground and reverses off walls. Take gives the orb form (in the dark form it sets
 * the form to return to) and scores from the chain.
 */
#include "actors/OrbItem.h"

#include <algorithm>
#include <cmath>

#include "stage/GameState.h"

namespace {

constexpr float kBounce = 0.21875f;

}  // namespace

OrbItem::OrbItem() {
  Bind(picture, "Img\\Item\\onmyoudama.png");
  Bind(shading, "Img\\Item\\onmyoukage.png");
}

void OrbItem::Init(int blockColumn, int blockRow) {
  column = blockColumn;
  x = static_cast<float>(blockColumn);
  y = static_cast<float>(blockRow + 1);
  restRow = blockRow + 1;
  vy = kBounce;
  frameCounter = 0;
  dead = 0;
}

void OrbItem::Update() {
  if (directionChosen == 0) {
    // Rolls right at 1/16 a frame when its centre is right of the player's, otherwise left.
    vx = x + 0.5f > player->CentreX() ? 1.0f / 16.0f : -1.0f / 16.0f;
    directionChosen = 1;
  }
  vy = std::max(vy - 1.0f / 128.0f, -kBounce);
  x += vx;
  y += vy;
  const std::uint32_t sides = gGameState->SweepBox(x, y, 1.0f, 1.0f, vx, vy);
  if ((sides & kBlockedRight) != 0) {
    // Blocked on the right, it snaps back to the whole column: 3.4 becomes 3.
    x = std::trunc(x);
    vx = -vx;
  }
  if ((sides & kBlockedLeft) != 0) {
    x = std::trunc(x) + 1.0f;
    vx = -vx;
  }
  if ((sides & kBlockedBelow) != 0) {
    vy = kBounce;
    y = std::trunc(y) + 1.0f;
  }
  if ((sides & kBlockedAbove) != 0) {
    vy = -vy;
    // Set just below the truncated row, with the speed reversed downward.
    y = std::trunc(y) - 0.001f;
  }
  // While Touched() is true, the fall-out check and the frame count are skipped.
  if (Touched()) return;
  // Below row -2 it counts as fallen out and is marked dead.
  if (y < -2.0f) dead = 1;
  ++frameCounter;
}

void OrbItem::Draw() {
  Sprite sprite;
  Quad(sprite, false);
  Sprite turned;
  sprite.Rotated(turned, frameCounter * (vx < 0.0f ? 100 : -100), false);
  picture.Draw(turned, 0, 0);
  shading.Draw(sprite, 0, 0);
}

bool OrbItem::Take(Player& player) {
  if (player.form == kFormDark) {
    Play(kBroomCatchSound);
    player.savedForm = kFormOrb;
  } else if (player.form == kFormOrb) {
    Play(kBroomCatchSound);
  } else {
    Play(kOrbCatchSound);
    player.SetOrbForm();
  }
  ScoreFromChain();
  return true;
}
