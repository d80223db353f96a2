/*
 * Plays the scene that brings the player to Brisel, one stage at a time, each timed by
 * stageCounter: shaking, the tongue shooting, holding and pulling the player away, the frog
 * standing while the camera pans, a fade, a wipe into the stomach, the fall, and the talk, which
 * runs the script until it ends the scene. Draw picks its pictures by the same stage and counter.
 */
#include "bosses/BriselScene.h"

#include <algorithm>

#include "bosses/AreaMove.h"
#include "engine/GraphicsDevice.h"
#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr int kShakeEvery = 60;
constexpr int kShakingFrames = 330;
constexpr int kShootFrames = 30;
constexpr int kHoldFrames = 120;
constexpr int kPullFrames = 120;
constexpr int kFallFrames = 60;
// Each shaking frame lowers the player's picture 8 pixels, until it rests on kFloorPixels.
constexpr float kDropStep = 8.0f;
// The camera's offset goes to -20 over the 120 frames of kPullFrames.
constexpr float kPanX = -20.0f;
constexpr std::uint32_t kTransitionOrder = 12;

void Bind(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }

}  // namespace

BriselScene::BriselScene(const Handle<Controller>& input) {
  Bind(frog, "Img\\Event\\Gama.png");
  Bind(tongueTip, "Img\\Object\\sitaT.png");
  Bind(tongueBody, "Img\\Object\\sitaM.png");
  LoadScript(input, "Data\\Event\\BriselEvent.dat");
  Silence();
}

void BriselScene::Update() {
  areaMap->background.Update();
  CountFrame();
  // The picture and its place, in map pixels at 32 per tile, are taken once from the player as the
  // first update finds it.
  if (imagesChosen == 0) {
    imagesChosen = 1;
    BindFormPicture(stand, player->form, "stand", true);
    pictureX = player->CentreX() * 32.0f;
    pictureY = player->bottom * 32.0f;
  }
  switch (stage) {
    case kShaking:
      if (stageCounter % kShakeEvery == 0) {
        gSoundManager->Play("Sound\\blockbreak.wav");
        gGraphicsDevice->StartShake(2, 4, 30);
      }
      pictureY = std::max(pictureY - kDropStep, kFloorPixels);
      if (stageCounter > kShakingFrames) EnterStage(kTongueShoots);
      break;
    case kTongueShoots:
      if (stageCounter > kShootFrames) {
        EnterStage(kTongueHolds);
        gSoundManager->Play("Sound\\bloomCatch.wav");
      }
      break;
    case kTongueHolds:
      if (stageCounter > kHoldFrames) EnterStage(kPulledAway);
      break;
    case kPulledAway:
      if (stageCounter > kPullFrames) {
        EnterStage(kFrogStands);
        camera->MoveTo(kPanX, 0.0f, kPullFrames);
      }
      break;
    case kFrogStands:
      // This stage waits on the camera rather than on the counter.
      if (camera->IsSettled()) {
        stage = kFading;
        transition.Start(kSceneFade, kTransitionOrder);
      }
      break;
    case kFading:
      if (transition.Run()) EnterStomach();
      break;
    case kWiping:
      if (transition.Run()) {
        EnterStage(kFalling);
        transition.Drop();
        // Once the wipe ends the transition is dropped and the map's music starts with the fall.
        gSoundManager->Play("Sound\\pipeWarp.wav");
        gMusicManager->Play(areaMap->musicPath);
      }
      break;
    case kFalling:
      if (stageCounter > kFallFrames) stage = kTalking;
      break;
    default:
      if (RunScript()) finished = 1;
      break;
  }
}

// After the fade: the wipe starts over the stomach, where the player lands,
// the stage restarts after a miss, and every actor takes one update so that
// the wipe shows it in place.
void BriselScene::EnterStomach() {
  transition.Start(kSceneWipe, kTransitionOrder);
  stage = kWiping;
  // The stomach is the area holding the exit of pipe link kStomachLink; the move also empties the
  // player's hands.
  const int stomach = PipeExitArea(kStomachLink);
  MoveSceneToArea(*this, stomach, kLandingX, kLandingBottom);
  gGameState->restartArea = stomach;
  gGameState->restartX = static_cast<unsigned int>(kLandingX);
  gGameState->restartY = static_cast<unsigned int>(kLandingBottom);
  areaMap->actors.Walk([](Actor& actor) {
    actor.Update();
    return actor.state == kActorFinished;
  });
}

float BriselScene::FallRaise() const {
  const float c = static_cast<float>(stageCounter);
  // 480 pixels above at first, down 4.2667 a frame to 352 at c 30, then on a parabola: 352 - 26 x
  // 26 / 2 = 14 at c 56, and 0 from c 57, where a value under 1 is clamped.
  const float raise = stageCounter < 30 ? 480.0f - 4.2667f * c : 352.0f - (c - 30.0f) * (c - 30.0f) / 2.0f;
  return raise < 1.0f ? 0.0f : raise;
}

void BriselScene::Draw() {
  DrawField(false);
  // R: the player's place on the screen.
  const float left = pictureX - camera->viewX * 32.0f - 32.0f;
  const float right = left + 64.0f;
  const float bottom = pictureY - camera->viewY * 32.0f;
  const float top = bottom + 64.0f;
  Sprite player(left, top, right, bottom);
  switch (stage) {
    case kShaking: DrawIfBound(stand, player); break;
    case kTongueShoots: {
      DrawIfBound(stand, player);
      Sprite tip(left - 512.0f, top, right, bottom);
      // The tip starts 512 pixels left of its place and slides in: 256 short at counter 15, home
      // at 30.
      tip.Translated(tip, -static_cast<float>(kShootFrames - stageCounter) * 512.0f / kShootFrames, 0.0f, true);
      tongueTip.Draw(tip, 0, 0);
      break;
    }
    case kTongueHolds:
    case kPulledAway: {
      Sprite body(left - 509.0f, top, right + 3.0f, bottom);
      if (stage == kPulledAway) {
        // Player and tongue move together, 30 pixels further left each frame.
        const float dx = -30.0f * static_cast<float>(stageCounter);
        player.Translated(player, dx, 1.0f, true);
        body.Translated(body, dx, 1.0f, true);
      }
      DrawIfBound(stand, player);
      tongueBody.Draw(body, 0, 0);
      break;
    }
    case kFrogStands:
    case kFading:
      frog.Draw(player, 0, 0);
      if (stage == kFading) transition.Draw();
      break;
    case kWiping:
      // Only the map's items are drawn over the field beneath the wipe.
      areaMap->items.ForEach([](ItemBase& item) { item.Draw(); });
      transition.Draw();
      break;
    default: {
      const float centre = this->player->CentreX() * 32.0f;
      const float base = this->player->bottom * 32.0f + FallRaise();
      Sprite falling(centre + 32.0f, base + 64.0f, centre - 32.0f, base);  // mirrored
      DrawIfBound(stand, falling);
      break;
    }
  }
  DrawEffects();
  if (stage == kTalking) DrawScript();
}
