#include "actors/MeatItem.h"

#include <algorithm>

#include "stage/ActorFactory.h"
#include "stage/Player.h"
#include "stage/SceneStarter.h"

void MeatItem::Init(int blockColumn, int blockRow) {
  column = blockColumn;
  x = static_cast<float>(blockColumn);
  y = static_cast<float>(blockRow + 1);
  restRow = blockRow + 1;
  vy = 0.21875f;
  frameCounter = 0;
  dead = 0;
}

void MeatItem::Update() {
  vy = std::max(vy - 1.0f / 128.0f, -0.21875f);
  y += vy;
  if (y < static_cast<float>(restRow)) {
    y = static_cast<float>(restRow);
    frameCounter = 0;
  }
  if (!Touched()) ++frameCounter;
}

void MeatItem::Draw() {
  Sprite sprite;
  Quad(sprite, false);
  sprite.Rotated(sprite, frameCounter * 400, true);
  picture.Draw(sprite, 0, 0);
}

// A scene already in the slot (one a trigger started this frame) is left to
// run: the meat waits untaken and is taken again the next frame.
bool MeatItem::Take(Player& player) {
  if (player.form == kFormDark) {
    Play(kOrbCatchSound);
    Play(kBroomCatchSound);
    player.darkTimer += kDarkFrames;
    return true;
  }
  if (!StartSceneIfFree([](const Handle<Controller>& input) { return gActorFactory.makeBlackout(input, 1); }))
    return false;
  Play(player.form == kFormOrb ? kBroomCatchSound : kOrbCatchSound);
  return true;
}
