/*
 * Runs one stage frame by frame: Update dispatches on state to one handler per phase and Draw to
 * the matching drawer, and both do nothing once finished is set. A stage goes from load to intro
 * to play, and play branches into a miss, a pipe warp, the course clear, the pause menu or an
 * area's event scene. Each branch keeps its helper in a handle that is made on entry and released
 * when the helper reports done; the branch then returns to play, reloads or sets finished. The
 * intro and the miss count their frames in started and step, which Enter clears.
 */
#include "stage/StageScene.h"

#include "engine/FileReader.h"
#include "engine/MessageBox.h"
#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"

namespace {

constexpr std::uint32_t kSceneOrder = 0x10000000;
constexpr std::uint32_t kTransitionOrder = 16;
constexpr int kMissingTimeLimit = 500;
// The intro's fall lasts this many steps; the strip transition starts on the last one.
constexpr int kIntroFallFrames = 60;
constexpr int kTransitionFade = 0;
constexpr int kTransitionStrips = 2;
constexpr int kMissFadeFrames = 90;
constexpr int kMissDarkFrames = 90;
constexpr int kStripFrames = 40;
// Frames of invincibility given when a power form takes a hit in place of the player.
constexpr int kHitInvincibility = 180;
constexpr int kFramesPerSecond = 60;
constexpr std::uint8_t kDeathByHit = 0;
constexpr std::uint8_t kDeathByFall = 1;
constexpr const char* kStageError = "Stage error";

const char* const kSpinPaths[StageScene::kSpinPictures] = {"Img\\Kelvra\\n_spin1.png", "Img\\Kelvra\\n_spin2.png",
                                                           "Img\\Kelvra\\n_spin3.png", "Img\\Kelvra\\n_spin4.png"};

void StopAllSounds() { gSoundManager->Stop(); }

}  // namespace

StageScene::StageScene(int area, int column, int row)
    : Task(kSceneOrder, kSceneOrder), stageId(area * 1000 + column * 10 + row) {}

void StageScene::SetController(const Handle<Controller>& controller) {
  // One controller drives the scene's pause and the start of play as well as the player's moves.
  input = controller;
  gameState.player.input = controller;
}

void StageScene::SetStartValues(int, int lives, int highScore) {
  startLives = gameState.lives = lives;
  startHighScore = gameState.highScore = highScore;
  gameState.score = 0;
}

void StageScene::Enter(int newState) {
  state = newState;
  if (newState == kIntro || newState == kMiss) {
    started = 0;
    step = 0;
  }
}

void StageScene::StartTransition(int type, int frames) {
  // Each call makes a new controller and puts it in the handle, in place of any it held.
  transition.Reset(new TransitionController(kTransitionOrder));
  transition->Start(type, frames);
}

void StageScene::Update() {
  if (finished != 0) return;
  switch (state) {
    case kLoad: LoadStage(); break;
    case kIntro: UpdateIntro(); break;
    case kPlay: UpdatePlay(); break;
    case kPipeWarp: UpdatePipeWarp(); break;
    case kMiss: UpdateMiss(); break;
    case kCourseClear: UpdateCourseClear(); break;
    case kPause: UpdatePause(); break;
    case kAreaScene: UpdateAreaScene(); break;
    default: break;
  }
}

void StageScene::Draw() {
  if (finished != 0) return;
  switch (state) {
    case kIntro: DrawIntro(); break;
    case kPlay: DrawPlay(); break;
    case kPipeWarp:
      if (pipeWarp) pipeWarp->Draw();
      break;
    case kMiss: DrawMiss(); break;
    case kCourseClear:
      if (courseClear) courseClear->Draw();
      break;
    case kPause:
      if (pauseMenu) pauseMenu->Draw();
      break;
    case kAreaScene: {
      // Held, so that the scene cannot end itself while it draws.
      const Handle<EventScene> scene = Map().sceneSlot;
      if (scene) scene->Draw();
      break;
    }
    default: break;
  }
}

void StageScene::LoadStage() {
  const std::string folder = GameState::StageFolder(stageId);
  int time = kMissingTimeLimit;
  FileReader reader;
  // A time.tim that opens supplies the limit; otherwise kMissingTimeLimit stays.
  if (reader.Open(folder + "\\time.tim") == 0) reader.ReadInt(time, ';');
  startTime = gameState.timeLeft = time;
  finished = 0;
  const AreaLoadResult loaded = gameState.LoadArea(stageId);
  if (loaded != AreaLoadResult::kLoaded) {
    // The game's data is damaged: told as a missing picture is, and the
    // program ends.
    const char* reason =
        loaded == AreaLoadResult::kNoMap ? "に読めるマップがありません" : "にプレイヤーの開始位置がありません";
    ShowMessageBox(folder + reason, kStageError, MessageButtons::kOk);
    throw kStageError;
  }
  // The camera is placed on the player first, since the intro's first step builds its quad from
  // the camera's view.
  gameState.camera->FollowPlayer();
  Enter(kIntro);
}

void StageScene::UpdateIntro() {
  // The first step only sets up: a quad two tiles wide and two high whose bottom is the player's
  // feet, in pixels at 32 per tile from the view; e.g. centre 10.5 and viewX 5 give x from 144 to
  // 208.
  if (started == 0) {
    started = 1;
    const Player& player = gameState.player;
    const float centre = player.CentreX();
    const float viewX = gameState.camera->viewX;
    const float viewY = gameState.camera->viewY;
    introQuad.SetRect((centre - 1.0f - viewX) * 32.0f, (player.bottom + 2.0f - viewY) * 32.0f,
                      (centre + 1.0f - viewX) * 32.0f, (player.bottom - viewY) * 32.0f);
    for (int i = 0; i < kSpinPictures; ++i) spinPictures[i].SetTexture(gTextureManager->Get(kSpinPaths[i]), 0, 0);
    standPicture.SetTexture(gTextureManager->Get("Img\\Kelvra\\n_stand.png"), 0, 0);
    step = 0;
    return;
  }
  step += 1;
  // Steps 1 to 59 are the fall, step 60 starts the strip transition, and from step 61 the
  // transition runs until it is dead.
  if (step == kIntroFallFrames) StartTransition(kTransitionStrips, kStripFrames);
  if (step <= kIntroFallFrames) return;
  transition->Update();
  if (!transition->IsDead()) return;
  transition.Release();
  // Play begins with the map's music, and input->Begin is called here, at the intro's end.
  state = kPlay;
  gMusicManager->Play(Map().musicPath);
  started = 0;
  step = 0;
  input->Begin();
}

void StageScene::DrawIntro() {
  if (started == 0) return;
  if (step < kIntroFallFrames) {
    // The spinning player falls from one screen height onto its place.
    Transform2D fall;
    // Offset 480 - 8 x step: 480 pixels at step 0, 8 at step 59; the spin pictures cycle one per
    // step.
    fall.SetTranslation(0.0f, 480.0f - 8.0f * static_cast<float>(step));
    Sprite falling;
    fall.Apply(falling, introQuad);
    spinPictures[step % kSpinPictures].Draw(falling, 0, 0);
    return;
  }
  // Step 60 shows only the standing player; later steps draw the field without items or bullets,
  // then the transition, then the standing player on top.
  if (step > kIntroFallFrames) {
    DrawField(false);
    if (transition) transition->Draw();
  }
  standPicture.Draw(introQuad, 0, 0);
}

void StageScene::UpdatePlay() {
  Camera& camera = *gameState.camera;
  Player& player = gameState.player;
  camera.FollowPlayer();
  Map().background.Update();
  gameState.UpdateTiles();
  // Each Walk callback reports whether its entry is done: a finished actor, a dead item or a dead
  // bullet.
  Map().actors.Walk([](Actor& actor) {
    actor.Update();
    return actor.state == kActorFinished;
  });
  // Actors meet each other and the player in a second pass, after all of them have moved.
  Map().actors.ForEach([&player](Actor& actor) {
    actor.InteractWithActors();
    actor.TouchPlayer(player);
  });
  player.Update();
  Map().items.Walk([](ItemBase& item) {
    item.Update();
    return item.dead != 0;
  });
  Map().bullets.Walk([](Bullet& bullet) {
    bullet.Update();
    bullet.HitPlayer();
    return bullet.dead != 0;
  });
  Map().effects.Update();
  gameState.bombTimer.Update();

  // Each check below runs whatever state an earlier one chose; the last
  // one to choose wins.
  if (player.top < 0.0f) {
    gameState.deathKind = kDeathByFall;
    Enter(kMiss);
  }
  CheckDeath();
  if (gameState.goalFlag != 0 || gameState.otherGoalFlag != 0) StartCourseClear();
  if (gameState.leave != 0) finished = 1;
  if (gameState.warpRequest != 0) {
    state = kPipeWarp;
    pipeWarp.Reset(new PipeWarp(&gameState));
  }
  if (Map().sceneSlot) {
    StopAllSounds();
    state = kAreaScene;
  }
  // Pause needs both the button and pauseAllowed; the screen as it is now becomes the menu's
  // backdrop.
  if (input->IsPressed(kButtonPause) && pauseAllowed != 0) {
    state = kPause;
    pauseMenu.Reset(new PauseMenu(&gameState, input));
    pauseMenu->SetBackdrop(gTextureManager->CaptureScreen(0, 0, false));
  }
  gameState.hud.Tick();
  secondFrames += 1;
  // Every 60 frames a second passes; a time left of -1 never counts down.
  if (secondFrames == kFramesPerSecond) {
    secondFrames = 0;
    if (gameState.timeLeft != -1) gameState.timeLeft -= 1;
    if (gameState.timeLeft == 0) {
      // Time over ends the stage after its miss.
      gameState.deathKind = kDeathByHit;
      Enter(kMiss);
      player.state = kStateDead;
      // With no lives left, the miss's decrement gives -1 and the stage finishes with result 0.
      gameState.lives = 0;
    }
  }
}

void StageScene::CheckDeath() {
  // The flag is cleared on every check, so a hit while invincible is dropped, not kept for later.
  if (gameState.deathFlag == 0) return;
  gameState.deathFlag = 0;
  Player& player = gameState.player;
  if (player.invincibility != 0) return;
  switch (player.form) {
    case kFormNormal:
    case kFormFreeFlight:
      gameState.deathKind = kDeathByHit;
      Enter(kMiss);
      player.state = kStateDead;
      player.itemChain.value = 1000;
      break;
    case kFormOrb:
    case kFormBroom:
      // The hit costs the power form.
      player.invincibility = kHitInvincibility;
      StopAllSounds();
      gSoundManager->Play("Sound\\NoChange.wav", 0, 0, false);
      // A broom in flight or hover falls back to the in-air state before the form is lost.
      if (player.form == kFormBroom && (player.state == kStateBroomFlight || player.state == kStateBroomHover))
        player.state = kStateInAir;
      if (player.form == kFormOrb) player.orbPose = 0;
      player.form = kFormNormal;
      player.itemChain.value = 1000;
      break;
    // The dark form only records the kind of death; no miss is entered.
    case kFormDark: gameState.deathKind = kDeathByHit; break;
    default: break;
  }
}

void StageScene::StartCourseClear() {
  state = kCourseClear;
  courseClear.Reset(new CourseClear(&gameState, input, gameState.bossClear, 0));
  // A boss clear also hands the course clear the two screen pictures.
  if (gameState.bossClear != 0) courseClear->SetScreenTextures(gameState.screenPicture1, gameState.screenPicture2);
  started = 0;
  step = 0;
  StopAllSounds();
  // The course clear gets its first update in the frame that started it.
  UpdateCourseClear();
}

void StageScene::DrawPlay() {
  // The camera follows again so that drawing uses the view after every state change of this frame.
  gameState.camera->FollowPlayer();
  DrawField(true);
  Map().effects.Draw();
  gameState.player.Draw(gameState.camera->viewX, gameState.camera->viewY);
  gameState.hud.Draw();
}

void StageScene::DrawField(bool lists) {
  AreaMap& map = Map();
  map.background.Draw();
  gameState.DrawTiles();
  map.actors.ForEach([](Actor& actor) { actor.Draw(); });
  if (!lists) return;
  map.items.ForEach([](ItemBase& item) { item.Draw(); });
  map.bullets.ForEach([](Bullet& bullet) { bullet.Draw(); });
}

void StageScene::UpdateMiss() {
  gameState.bombTimer.stopped = 1;
  const bool hit = gameState.deathKind == kDeathByHit;
  // Steps: 0 starts the fade and the hit effect, 1 runs the fade, 2 waits in the dark, 3 takes a
  // life and restarts or finishes, 4 runs the strip transition back into play.
  switch (step) {
    case 0: {
      StartTransition(kTransitionFade, kMissFadeFrames);
      if (hit) {
        const Player& player = gameState.player;
        missEffect.Reset(new MissEffect);
        missEffect->InitWithCamera(player.CentreX(), player.bottom, player.facing, gameState.camera);
      }
      StopAllSounds();
      gMusicManager->Stop();
      gSoundManager->Play("Sound\\uboah.wav", 0, 0, false);
      step = 1;
      break;
    }
    case 1:
      // The dead check comes before the update, so step 2 begins the frame after the fade ends.
      if (transition->IsDead()) {
        transition.Release();
        step = 2;
        missWait = 0;
      } else {
        transition->Update();
      }
      if (hit && missEffect) missEffect->Update();
      break;
    case 2:
      missWait += 1;
      // missWait must pass 90, so the dark lasts 91 frames.
      if (missWait > kMissDarkFrames) {
        missWait = 0;
        step = 3;
      }
      break;
    case 3:
      missEffect.Release();
      gameState.lives -= 1;
      // Setting finished stops Update, so step 4 never runs once the lives are used up.
      if (gameState.lives <= 0) {
        gameState.result = 0;
        finished = 1;
        step = 4;
        return;
      }
      // RestartAfterMiss starts the strip transition that step 4 waits on.
      RestartAfterMiss();
      step = 4;
      break;
    case 4:
      if (!transition->IsDead()) {
        transition->Update();
        break;
      }
      gameState.deathFlag = 0;
      transition.Release();
      state = kPlay;
      started = 0;
      step = 0;
      gMusicManager->Play(Map().musicPath);
      break;
    default: break;
  }
}

// Only the restart area is put back; the stage's other maps stay as they are.
void StageScene::RestartAfterMiss() {
  StartTransition(kTransitionStrips, kStripFrames);
  gameState.currentArea = gameState.restartArea;
  Player& player = gameState.player;
  player.SetPosition(static_cast<float>(gameState.restartX), static_cast<float>(gameState.restartY));
  gameState.camera->FollowPlayer();
  player.Reset();
  AreaMap& map = Map();
  map.items.clear();
  map.bullets.clear();
  map.effects.Clear();
  // Each actor is reset and updated once before the transition shows the map again.
  map.actors.ForEach([](Actor& actor) {
    actor.Reset();
    actor.Update();
  });
  map.ResetBlocks();
}

void StageScene::DrawMiss() {
  const bool withEffect = gameState.deathKind == kDeathByHit && missEffect;
  switch (step) {
    case 0:
      DrawField(true);
      Map().effects.Draw();
      if (withEffect) missEffect->Draw();
      break;
    case 1:
      // Once the fade is dead nothing is drawn until Update moves on to step 2.
      if (!transition || transition->IsDead()) break;
      DrawField(true);
      if (withEffect) missEffect->Draw();
      Map().effects.Draw();
      transition->Draw();
      break;
    case 4:
      if (!transition) break;
      DrawField(true);
      Map().effects.Draw();
      transition->Draw();
      break;
    default: break;  // the dark pause
  }
}

void StageScene::UpdatePipeWarp() {
  pipeWarp->Update();
  if (pipeWarp->done == 0) return;
  pipeWarp.Release();
  state = kPlay;
}

void StageScene::UpdateCourseClear() {
  courseClear->Update();
  if (courseClear->done == 0) return;
  finished = 1;
  // Result 1 when the main goal is set, else 2; the main goal wins when both are set.
  gameState.result = gameState.goalFlag != 0 ? 1 : 2;
}

void StageScene::UpdatePause() {
  pauseMenu->Update();
  if (pauseMenu->done == 0) return;
  pauseMenu.Release();
  switch (gameState.pauseResult) {
    case kPauseResume: state = kPlay; break;
    case kPauseQuit:
      gMusicManager->Stop();
      gMusicManager->ClearPreloaded();
      gameState.mapPicture = gTextureManager->CaptureScreen(0, 0, false);
      gameState.result = 0;
      finished = 1;
      break;
    case kPauseGiveUp: GiveUp(); break;
    default: break;
  }
}

// The next update loads the whole stage again; it then plays exactly as a
// stage made afresh, so that the input recorded from the new intro's end
// replays on a new scene.
void StageScene::GiveUp() {
  // The values saved at the start come back, and the player and the state are made as new.
  gameState.highScore = startHighScore;
  gameState.timeLeft = startTime;
  gameState.lives = startLives;
  gameState.score = 0;
  secondFrames = 0;
  gameState.player.StartAfresh();
  gameState.ResetForRestart();
  state = kLoad;
}

void StageScene::UpdateAreaScene() {
  // Held, so that the scene cannot end itself while it runs.
  const Handle<EventScene> scene = Map().sceneSlot;
  if (!scene) {
    state = kPlay;
    return;
  }
  scene->Update();
  if (scene->finished == 0) return;
  state = kPlay;
  // Goal and leave are checked as play checks them, after the scene ends.
  if (gameState.goalFlag != 0 || gameState.otherGoalFlag != 0)
    StartCourseClear();
  else if (gameState.leave != 0)
    finished = 1;
  // The scene leaves every slot that holds it, also the one of another area
  // it moved into; a scene that it put in its place runs on.
  for (std::uint32_t i = 0; i < gameState.areas.Size(); ++i) {
    Handle<EventScene>& slot = gameState.areas[i].sceneSlot;
    if (slot.Get() == scene.Get()) slot.Release();
  }
}
