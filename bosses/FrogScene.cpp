/*
 * Plays a scene whose stages are timed by stageCounter: the throat picture, its frozen form,
 * shaking under a fade, a move to the pipe exit area behind a wipe, a camera pan back past the
 * frog picture, and the player's braking slide, after which the course clear takes over.
 * transition carries both the fade and the wipe, and Run answers when each is done.
 */
#include "bosses/FrogScene.h"

#include "bosses/AreaMove.h"
#include "bosses/BossDefeat.h"
#include "engine/GraphicsDevice.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr int kThroatFrames = 60;
constexpr int kFreezeFrames = 60;
constexpr int kFadeAt = 60;
constexpr int kShakeEvery = 20;
constexpr int kSlideFrames = 60;
constexpr float kFarLeft = -40.0f;
constexpr int kPanBackFrames = 20;
constexpr std::uint32_t kTransitionOrder = 1;
constexpr const char* kBrakeSound = "Sound\\brake.wav";

void Bind(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }

}  // namespace

FrogScene::FrogScene(const Handle<Controller>&) : throatQuad(384.0f, 448.0f, 512.0f, 384.0f) {
  Bind(throat, "Img\\boss\\brisel\\nodo_01.png");
  Bind(frozenThroat, "Img\\boss\\brisel\\nodoFreeze.png");
  Bind(frog, "Img\\Event\\Gama.png");
  Silence();
}

void FrogScene::Update() {
  CountFrame();
  // The brake picture is bound on the first update, from the form the player has then.
  if (imagesChosen == 0) {
    imagesChosen = 1;
    BindFormPicture(brake, player->form, "brake", false);
  }
  switch (stage) {
    case kThroat:
      if (stageCounter > kThroatFrames) EnterStage(kFreezing);
      break;
    case kFreezing:
      if (stageCounter > kFreezeFrames) EnterStage(kShaking);
      break;
    case kShaking:
      Shake();
      // The fade starts at stage frame 60 and is not run in that frame; LeaveTheFrog follows in
      // the first later frame in which it finishes.
      if (stageCounter == kFadeAt)
        transition.Start(kSceneFade, kTransitionOrder);
      else if (transition.Run())
        LeaveTheFrog();
      break;
    case kWiping:
      Shake();
      if (transition.Run()) {
        EnterStage(kFrogShown);
        transition.Drop();
        // The pan back to 0 takes 20 frames; kFrogShown waits for it to settle before the slide
        // and its looped brake sound.
        camera->MoveTo(0.0f, 0.0f, kPanBackFrames);
      }
      break;
    case kFrogShown:
      if (camera->IsSettled()) {
        EnterStage(kSliding);
        gSoundManager->Play(kBrakeSound, 0, 0, true);
      }
      break;
    default:
      if (stageCounter > kSlideFrames) {
        HandOverToCourseClear();
        finished = 1;
        // Stopping every sound also ends the looped brake sound.
        gSoundManager->Stop();
        player->visible = 0;
      }
      break;
  }
}

void FrogScene::Shake() const {
  if (stageCounter % kShakeEvery != 0) return;
  // Shakes grow with the stage frame: at 40 the shake is 10 by 10 for 20 frames, each with a break
  // sound.
  gGraphicsDevice->StartShake(stageCounter / 4, stageCounter / 4, kShakeEvery);
  gSoundManager->Play("Sound\\blockbreak.wav");
}

// After the fade: outside, the camera far to the left at once, and a wipe.
void FrogScene::LeaveTheFrog() {
  EnterStage(kWiping);
  MoveSceneToArea(*this, PipeExitArea(kExitLink), kLandingX, kLandingBottom);
  camera->MoveTo(kFarLeft, 0.0f, 1);
  transition.Start(kSceneWipe, kTransitionOrder);
}

void FrogScene::Draw() {
  DrawField(true);
  switch (stage) {
    case kThroat:
    case kFreezing:
    case kShaking:
      player->Draw(camera->viewX, camera->viewY);
      (stage == kThroat ? throat : frozenThroat).Draw(throatQuad, 0, 0);
      break;
    case kWiping:
    case kFrogShown: {
      const float left = ViewX(player->left) - 1600.0f;
      // The picture is placed 1600 pixels left of the player's view x and then scaled by 1.5.
      Sprite mouth(left + 512.0f, 400.0f, left, 144.0f);  // mirrored
      mouth.Scaled(mouth, 1.5f, 1.5f, true);
      frog.Draw(mouth, 0, 0);
      break;
    }
    default: {
      // The slide moves 16/3 pixels a frame, so at stage frame 60 its left edge is at 320, when
      // the course clear takes over.
      const float left = static_cast<float>(stageCounter) * 16.0f / 3.0f;
      Sprite slide(left, 160.0f, left + 64.0f, 96.0f);
      if (player->form == kFormBroom) slide.Scaled(slide, 2.0f, 1.0f, true);
      DrawIfBound(brake, slide);
      break;
    }
  }
  transition.Draw();
  DrawEffects();
}
