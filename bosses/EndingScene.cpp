/*
 * Plays the ending as one scene in three stages. First the player walks to a fixed spot, Librane's
 * script runs, and the course clear is shown over a capture of the screen; a replay ends there,
 * uncleared. A fade then leads into the show: backgrounds taken in turn from a ring behind a
 * curtain that opens and closes, two running figures, a staff roll, pairs of pictures rising up
 * the sides, and a closing script. Confirm presses count okLeft down to the closing fade, after
 * which the stage ends cleared.
 */
#include "bosses/EndingScene.h"

#include <string>

#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextTokens.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"
#include "stage/SceneStarter.h"

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr float kCurtainLow = 95.0f;
constexpr float kCurtainHigh = 415.0f;
constexpr int kCurtainFrames = 60;
constexpr int kAnimationFrames = 6;
constexpr int kStaffFrames = 3840;
constexpr float kStaffWindow = 0.234375f;  // of the staff picture's height
constexpr int kPictureSize = 150;
constexpr int kPicturePitch = 160;
constexpr int kPictureStart = 630;  // the first pair's top, above the screen
constexpr int kFirstPictures = 37;  // Pelbo, Pelbo02 to Pelbo37; then Pelboanother01 to 09

// Index 0 is the plain name and 1 to 36 take the numbers 2 to 37. From 37 on, the second series
// starts again at 1, so index 37 gives Pelboanother01.
std::string PicturePath(int j) {
  if (j == 0) return "Img/Ending/Pelbo[1].png";
  if (j < kFirstPictures) return "Img/Ending/Pelbo" + FormatZeroPadded(j + 1, 2) + "[1].png";
  return "Img/Ending/Pelboanother" + FormatZeroPadded(j - kFirstPictures + 1, 2) + "[1].png";
}

}  // namespace

EndingScene::EndingScene(const Handle<Controller>& input) : input(input) {
  Silence();
  gMusicManager->Play("Music\\qdv_pe2.ogg");
}

float EndingScene::CurtainEdge(int d) {
  const float span = kCurtainHigh - kCurtainLow;
  // The edge rises from 95 to 415 in 60 updates (at d 30 it is 255), stays up, then falls back to
  // 95 over the last 60 updates of each background.
  if (d < kCurtainFrames) return static_cast<float>(d) * span / kCurtainFrames + kCurtainLow;
  if (d < kBackgroundFrames - kCurtainFrames) return kCurtainHigh;
  if (d < kBackgroundFrames) return static_cast<float>(kBackgroundFrames - d) * span / kCurtainFrames + kCurtainLow;
  return kCurtainLow;
}

bool EndingScene::PicturePairShown(int k, int showFrame) {
  // A pair's top starts at 630 plus 160 per pair and rises a pixel per unit of showFrame. The pair
  // counts while some of its 150 pixels lie on the 480 pixel screen, so pair 0 appears at frame 1,
  // with its top at 629.
  const int top = k * kPicturePitch + kPictureStart - showFrame;
  return top > 0 && top - kPictureSize < 480;
}

void EndingScene::Update() {
  if (!input) input = StageController(*player);
  // The closing fade runs only once okLeft is below zero; when it completes, the music stops and
  // the stage ends cleared.
  if (okLeft < 0 && transition.Run()) {
    gMusicManager->Stop();
    gMusicManager->ClearPreloaded();
    finished = 1;
    gGameState->result = 1;
    gGameState->leave = 1;
    return;
  }
  const int c = stageCounter;
  CountFrame();
  switch (stage) {
    case kWalkIn:
      if (arrived != 0) {
        Talk(c);
      } else if (WalkIn()) {
        arrived = 1;
        stageCounter = 0;
        LoadScript(Handle<Controller>(), "Data\\Event\\Librane.dat");
      }
      break;
    case kFadeToShow:
      if (!transition.Run()) break;
      transition.Drop();
      SetUpShow();
      EnterStage(kShow);
      gMusicManager->Play("Music\\qdvEnding.ogg");
      break;
    default: UpdateShow(); break;
  }
}

bool EndingScene::WalkIn() {
  Player& hero = *player;
  if (hero.left == kStandX) return true;
  hero.Update();
  hero.state = kStateWalking;
  const bool fromRight = hero.left >= kStandX;
  hero.left += fromRight ? -kWalkStep : kWalkStep;
  hero.facing = fromRight ? 0 : 1;
  const bool there = fromRight ? hero.left <= kStandX : hero.left >= kStandX;
  if (there) {
    hero.left = kStandX;
    hero.facing = 1;
    hero.state = kStateStanding;
  }
  hero.right = hero.left + hero.width;
  return there;
}

// Librane's talk, then the course clear over the stage as it stands.
void EndingScene::Talk(int c) {
  if (c < kCourseClearAt) {
    RunScript();
    return;
  }
  // At the exact count the course clear is made with two captures of the screen; later updates run
  // it until it is done.
  if (c == kCourseClearAt) {
    courseClear.Reset(new CourseClear(gGameState, input, 1, 1));
    courseClear->SetScreenTextures(gTextureManager->CaptureScreen(0, 0, false),
                                   gTextureManager->CaptureScreen(41, 50, true));
    return;
  }
  courseClear->Update();
  if (courseClear->done == 0) return;
  // A replay ends here with result 0 instead of going on to the show.
  if (gGameState->replayPlayback != 0) {
    gGameState->result = 0;
    gGameState->leave = 1;
    finished = 1;
    return;
  }
  courseClear.Release();
  script.Release();
  EnterStage(kFadeToShow);
  StartFade(4, SceneTransition::kFrames, gTextureManager->CaptureScreen(0, 0, false));
  gMusicManager->Stop();
}

void EndingScene::StartFade(int type, int frames, const Handle<Texture>& picture) {
  transition.controller.Reset(new TransitionController(kFadeOrder));
  // The effect takes its picture when it starts.
  if (picture) transition.controller->SetTexture(picture);
  transition.controller->Start(type, frames);
}

void EndingScene::UpdateShow() {
  const int counter = stageCounter;
  // From kCurtainFrom on, each background lasts kBackgroundFrames updates. At its end it is
  // released and the ring moves to the next slot, so once the ring comes round, its slots are
  // empty.
  if (counter >= kCurtainFrom) {
    pictureFrames += 1;
    curtainEdge = CurtainEdge(pictureFrames);
    if (pictureFrames == kBackgroundFrames) {
      backgrounds[ringPosition].Release();
      ringPosition = (ringPosition + 1) % kBackgrounds;
      backgroundsShown += 1;
      pictureFrames = 0;
    }
  }
  if (counter % kAnimationFrames == 0) {
    runnerFrame = (runnerFrame + 1) % 6;
    libraneFrame = (libraneFrame + 1) % 3;
  }
  if (backgrounds[ringPosition]) backgrounds[ringPosition]->Update();
  if (counter == kClosingTalkAt) LoadScript(Handle<Controller>(), "Data\\Event\\Ending.dat");
  if (script) RunScript();
  if (!input->IsPressed(CourseClear::kConfirmButton)) return;
  okLeft -= 1;
  // Each update with the confirm button down takes one from okLeft; at exactly zero the closing
  // fade starts.
  if (okLeft == 0) StartFade(kSceneFade, kClosingFrames);
}

void EndingScene::SetUpShow() {
  gTextureManager->Clear();
  for (int j = 0; j < kPictures; ++j) pictures[j].SetTexture(gTextureManager->Get(PicturePath(j)), 0, 0);
  staff.SetTexture(gTextureManager->Get("Img/Ending/staff.png"), 0, 0);
  for (int i = 0; i < 6; ++i)
    runner.frames[i].SetTexture(gTextureManager->Get("Img\\Kelvra\\b_dash" + std::to_string(i + 1) + ".png"), 0, 0);
  for (int i = 0; i < 3; ++i)
    librane.frames[i].SetTexture(gTextureManager->Get("Img\\boss\\Libran\\Librop0" + std::to_string(i + 1) + ".png"), 0,
                                 0);
  for (int i = 0; i < kBackgrounds; ++i) {
    backgrounds[i].Reset(new BackgroundHolder);
    backgrounds[i]->Create(kBackgroundKinds[i], 0);
    backgrounds[i]->step = -1;
  }
  ringPosition = 0;
  stageCounter = 0;
}

void EndingScene::Draw() {
  switch (stage) {
    case kWalkIn:
      DrawField(false);
      DrawEffects();
      player->Draw(camera->viewX, camera->viewY);
      DrawScript();
      if (courseClear) courseClear->Draw();
      transition.Draw();
      break;
    case kFadeToShow: {
      DrawScript();
      transition.Draw();
      // The black cover grows with the stage counter and is full from 180 on; at 90 its alpha is
      // 127.
      const int alpha = stageCounter * 255 / 180;
      DrawBlack(static_cast<std::uint8_t>(alpha < 255 ? alpha : 255));
      break;
    }
    default: DrawShow(); break;
  }
}

void EndingScene::DrawBlack(std::uint8_t alpha) {
  Sprite screen(0.0f, 480.0f, 640.0f, 0.0f);
  screen.SetColor(kBlack);
  screen.SetAlpha(alpha);
  black.Draw(screen, 0, 0);
}

void EndingScene::DrawRunners() {
  // The runner's quad has its right edge first, so it is mirrored and sits just left of Librane's
  // at x 320.
  Sprite runnerQuad(320.0f, 164.0f, 256.0f, 100.0f);
  runner.frames[runnerFrame].Draw(runnerQuad, 0, 0);
  Sprite libraneQuad(320.0f, 164.0f, 384.0f, 100.0f);
  librane.frames[libraneFrame].Draw(libraneQuad, 0, 0);
}

void EndingScene::DrawCurtain() {
  Sprite curtain(150.0f, 480.0f, 490.0f, curtainEdge);
  curtain.SetColor(kBlack);
  black.Draw(curtain, 0, 0);
  Sprite bottomBox(490.0f, 100.0f, 150.0f, 0.0f);
  bottomBox.SetColor(kBlack);
  black.Draw(bottomBox, 0, 0);
}

void EndingScene::DrawShow() {
  const int counter = stageCounter;
  // After the eighth background the window stays black.
  if (backgrounds[ringPosition]) {
    backgrounds[ringPosition]->Draw();
    // For the first 200 updates the curtain covers the runners; after that they are drawn over it.
    if (counter < 200) {
      DrawRunners();
      DrawCurtain();
    } else {
      DrawCurtain();
      DrawRunners();
    }
  }
  Sprite roll(64.0f, 480.0f, 576.0f, 0.0f);
  // A window of 0.234375 of the staff picture's height, ending at counter / 3840, scrolls through
  // the picture over 3840 updates.
  roll.texRect.top = static_cast<float>(counter) / kStaffFrames - kStaffWindow;
  roll.texRect.bottom = static_cast<float>(counter) / kStaffFrames;
  staff.Draw(roll, 0, 0);
  for (const float left : {0.0f, 470.0f}) {
    Sprite bar(left, 480.0f, left + 170.0f, 0.0f);
    bar.SetColor(kBlack);
    black.Draw(bar, 0, 0);
  }
  // Pictures are drawn over the black side bars: even indices on the left at x 10, odd ones on the
  // right at x 480.
  for (int j = 0; j < kPictures; ++j) {
    if (!PicturePairShown(j / 2, counter)) continue;
    const float left = j % 2 == 0 ? 10.0f : 480.0f;
    const float top = static_cast<float>((j / 2) * kPicturePitch + kPictureStart - counter);
    Sprite square(left, top, left + kPictureSize, top - kPictureSize);
    pictures[j].Draw(square, 0, 0);
  }
  if (counter > 600) DrawScript();
  if (okLeft >= 0) return;
  if (transition.controller && !transition.controller->IsDead()) {
    transition.Draw();
  } else {
    DrawBlack(255);
  }
}
