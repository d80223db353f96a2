#pragma once
// One stage from its loading to its end: a state machine that loads the
// stage's maps, shows the player dropping in, plays, and handles pipe warps,
// misses with their restart, the course clear, the pause menu and the scenes
// that actors install. Its owner (the world map or a replay's playback)
// gives it the controller and the start values, calls Update and Draw once a
// frame and reads the results from its GameState once it is finished. A
// stage folder with nothing to play (no map read, or no player start) is
// told in a message box, and the update throws "Stage error", which ends
// the program.
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "engine/TransitionController.h"
#include "stage/CourseClear.h"
#include "stage/GameState.h"
#include "stage/MissEffect.h"
#include "stage/PauseMenu.h"
#include "stage/PipeWarp.h"

class StageScene : public Task {
 public:
  enum State : int {
    kLoad = 0,
    kIntro = 1,
    kPlay = 2,
    kPipeWarp = 3,
    kMiss = 4,
    kCourseClear = 5,
    kPause = 6,
    kIdle = 7,  // nothing enters it
    kAreaScene = 8,
  };
  static constexpr int kSpinPictures = 4;

  // The world-map cell: stage id area x 1000 + column x 10 + row. Makes the
  // stage's GameState, which is gGameState while the scene lives.
  StageScene(int area, int column, int row);

  // Before the first update: the input of the player and of the stage.
  void SetController(const Handle<Controller>& controller);
  // Before the first update; the first value is not used.
  void SetStartValues(int ignored, int lives, int highScore);
  void SetReplayPlayback() { gameState.replayPlayback = 1; }

  // Nothing once the stage is finished.
  void Update() override;
  void Draw() override;

  int state = kLoad;
  int stageId;
  Handle<Controller> input;
  GameState gameState;
  Drawable spinPictures[kSpinPictures];
  Drawable standPicture;
  Sprite introQuad;
  Handle<TransitionController> transition;
  Handle<CourseClear> courseClear;
  Handle<PipeWarp> pipeWarp;
  Handle<PauseMenu> pauseMenu;
  Handle<MissEffect> missEffect;
  int missWait = 0;
  int startHighScore = 0;
  int startTime = 0;
  int startLives = 0;
  std::uint8_t started = 0;
  int step = 0;
  std::uint8_t finished = 0;
  std::uint8_t pauseAllowed = 1;
  int secondFrames = 0;

 private:
  // The intro and the miss start from their first step.
  void Enter(int newState);
  void LoadStage();
  void UpdateIntro();
  void UpdatePlay();
  void CheckDeath();
  void StartCourseClear();
  void UpdateMiss();
  void RestartAfterMiss();
  void UpdatePipeWarp();
  void UpdateCourseClear();
  void UpdatePause();
  void GiveUp();
  void UpdateAreaScene();

  void DrawIntro();
  void DrawPlay();
  void DrawMiss();
  // The current map's background, tiles and actors, and with lists also its
  // items and bullets.
  void DrawField(bool lists);
  void StartTransition(int type, int frames);
  AreaMap& Map() { return *gameState.CurrentArea(); }
};
