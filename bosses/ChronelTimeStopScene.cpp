/*
 * Holds play under a captured still while the knives snapshot in the first update turn toward the
 * player one by one.
 */
#include "bosses/ChronelTimeStopScene.h"

#include "actors/StraightBullet.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/AreaMap.h"

ChronelTimeStopScene::ChronelTimeStopScene() {
  still.SetTexture(gTextureManager->CaptureScreen(0, 20, true), 1, 0);
  Sprite screen(0.0f, 480.0f, 640.0f, 0.0f);
  still.Upload(screen);
}

void ChronelTimeStopScene::TurnNext() {
  // Bullets of other kinds are passed over.
  if (auto* knife = dynamic_cast<StraightBullet*>(knives[walk].Get())) knife->AimAtPlayer(kKnifeSpeed, 0);
  ++walk;
}

void ChronelTimeStopScene::Update() {
  const int n = frameCounter;
  if (n == 0) {
    knives = areaMap->bullets.Snapshot();
    walk = 0;
    // With 7 knives the interval is 9: knives turn at n 8, 17, 26, 35, 44 and 53, and the seventh
    // turns at 59.
    interval = knives.empty() ? 0 : 60 / static_cast<int>(knives.size()) + 1;
  }
  ++frameCounter;
  if (n < kTurnFrames && interval != 0 && (n + 1) % interval == 0 && walk < knives.size()) TurnNext();
  if (n == kTurnFrames)
    while (walk < knives.size()) TurnNext();
  if (n > kTurnFrames) finished = 1;
}

void ChronelTimeStopScene::Draw() {
  still.Render(0, 0);
  areaMap->bullets.ForEach([](Bullet& bullet) { bullet.Draw(); });
}
