/*
 * Plays Frimla's arrival in three stages: her picture falls 7/32 area tiles a frame from 20 to 7,
 * she rests, then her script runs until RunScript reports it over and the scene finishes.
 */
#include "bosses/FrimlaScene.h"

#include "engine/GraphicsDevice.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

FrimlaScene::FrimlaScene(const Handle<Controller>& input) {
  falling.SetTexture(gTextureManager->Get("Img\\boss\\frimla\\frimla_000.png"), 0, 0);
  standing.SetTexture(gTextureManager->Get("Img\\boss\\frimla\\frimla_003.png"), 0, 0);
  LoadScript(input, "Data\\Event\\FrimlaEvent.dat");
}

void FrimlaScene::Update() {
  CountFrame();
  switch (stage) {
    case kFalling:
      pictureY -= kFallStep;
      // From 20 the picture passes 7 on the 60th frame (20 − 60 × 7/32 ≈ 6.9), where it is clamped
      // and the crash plays.
      if (pictureY >= kLandingY) {
        gSoundManager->Stop();  // her fall is silent
        break;
      }
      pictureY = kLandingY;
      EnterStage(kLanded);
      gGraphicsDevice->StartShake(0, 7, 30);
      gSoundManager->Play("Sound\\blockbreak.wav", 0, 0, false);
      script->started = 1;
      break;
    case kLanded:
      if (stageCounter <= kPauseFrames) break;
      script->started = 1;
      EnterStage(kTalking);
      break;
    default:
      if (RunScript()) finished = 1;
      break;
  }
}

void FrimlaScene::Draw() {
  DrawField(false);
  // pictureX is in view tiles, so 18 gives x 576; her 64-pixel picture is centred there.
  const float x = pictureX * 32.0f;
  const float y = ViewY(pictureY);
  Sprite her(x - 32.0f, y + 64.0f, x + 32.0f, y);
  (stage == kFalling ? falling : standing).Draw(her, 0, 0);
  areaMap->items.ForEach([](ItemBase& item) { item.Draw(); });
  areaMap->bullets.ForEach([](Bullet& bullet) { bullet.Draw(); });
  DrawEffects();
  player->Draw(camera->viewX, camera->viewY);
  if (stage == kTalking) DrawScript();
}
