/*
 * Plays Medrel's scene as a chain of stages. Each Update steps the background and the frame count
 * and chooses the player's pictures once. It then runs the current stage, which enters the next
 * one when its frames, its script or its transition are done. Draw shows the tiles and, by stage,
 * Medrel on a closed or open bottle, the player or its falling picture, and the transition.
 */
#include "bosses/MedrelScene.h"

#include "bosses/AreaMove.h"
#include "engine/GraphicsDevice.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kFallStep = 0.25f;

}  // namespace

void DrawMedrelOnBottle(Drawable& medrel, Drawable& bottleTop) {
  // Her 64-pixel picture and a 128-pixel-high strip for the bottle top, in fixed view pixels.
  Sprite her(432.0f, 192.0f, 496.0f, 128.0f);
  medrel.Draw(her, 0, 0);
  Sprite top(0.0f, 128.0f, 1024.0f, 0.0f);
  bottleTop.Draw(top, 0, 0);
}

MedrelScene::MedrelScene(const Handle<Controller>& input) {
  LoadScript(input, "Data\\Event\\MedrelEvent.dat");
  medrel.SetTexture(gTextureManager->Get("Img\\boss\\medrel\\omedra_normal.png"), 0, 0);
  closedTop.SetTexture(gTextureManager->Get("Img\\boss\\medrel\\bin_top_with_huta.png"), 0, 0);
  openTop.SetTexture(gTextureManager->Get("Img\\boss\\medrel\\bin_top_without_huta.png"), 0, 0);
}

void MedrelScene::ChooseImages() {
  imagesChosen = 1;
  player->Freeze();
  // The dark form has a stand picture of its own.
  BindFormPicture(standPicture, player->form, "stand", true);
}

void MedrelScene::Update() {
  areaMap->background.Update();
  CountFrame();
  // Images are chosen on the first update, before any stage runs.
  if (imagesChosen == 0) ChooseImages();
  switch (stage) {
    case kLanding:
      player->Update();
      // The player updates on its own here, so it can land, but its facing is held at 1.
      player->facing = 1;
      if (stageCounter == kLandingFrames) EnterStage(kTalking);
      break;
    case kTalking: {
      if (!RunScript()) break;
      EnterStage(kStanding);
      const float x = ViewX(player->CentreX());
      const float y = ViewY(player->bottom);
      // The falling picture is a 64-pixel square standing on the player's feet, at its view
      // position when the talk ends.
      fallingSprite.SetRect(x - 32.0f, y + 64.0f, x + 32.0f, y);
      break;
    }
    case kStanding:
      if (stageCounter <= kStandFrames) break;
      EnterStage(kBreaking);
      gGraphicsDevice->StartShake(0, 3, 10);
      gSoundManager->Play("Sound\\glassbreak.wav", 0, 0, false);
      break;
    case kBreaking:
      if (stageCounter <= kBreakFrames) break;
      EnterStage(kFalling);
      gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
      break;
    case kFalling:
      // The offset grows by 0.25 each frame and the sprite moves by it from where it is, so the
      // fall speeds up. It moves 0.25, then 0.5, then 0.75 pixels, and about 457 pixels over 60
      // frames.
      fallOffset -= kFallStep;
      fallingSprite.Translated(fallingSprite, 0.0f, fallOffset, true);
      if (stageCounter < kFallFrames) break;
      EnterStage(kFading);
      transition.Start(kSceneFade, 10);
      break;
    case kFading:
      if (!transition.Run()) break;
      transition.Start(kSceneWipe, 12);
      EnterStage(kWiping);
      // The move happens only after the fade has run, so the change of area is never shown.
      MoveIntoBottle();
      break;
    case kWiping:
      if (!transition.Run()) break;
      EnterStage(kDone);
      transition.Drop();
      player->Unfreeze();
      finished = 1;
      break;
    default: break;
  }
}

void MedrelScene::MoveIntoBottle() {
  const int bottle = PipeExitArea(kBottleLink);
  MoveSceneToArea(*this, bottle, kBottleX, kBottleFloor);
  gGameState->restartArea = bottle;
  gGameState->restartX = static_cast<unsigned int>(kBottleX);
  gGameState->restartY = static_cast<unsigned int>(kBottleFloor);
  // Medrel and her capsules stand in place when the wipe shows the bottle.
  areaMap->actors.ForEach([](Actor& actor) { actor.Update(); });
}

void MedrelScene::Draw() {
  gGameState->DrawTiles();
  switch (stage) {
    case kLanding:
    case kTalking:
      DrawMedrelOnBottle(medrel, closedTop);
      if (stage == kTalking) DrawScript();
      player->Draw(camera->viewX, camera->viewY);
      break;
    case kStanding:
      DrawMedrelOnBottle(medrel, closedTop);
      DrawIfBound(standPicture, fallingSprite);
      break;
    case kBreaking:
    case kFalling:
      DrawMedrelOnBottle(medrel, openTop);
      DrawIfBound(standPicture, fallingSprite);
      break;
    case kFading:
      DrawMedrelOnBottle(medrel, openTop);
      transition.Draw();
      break;
    default: transition.Draw(); break;
  }
}
