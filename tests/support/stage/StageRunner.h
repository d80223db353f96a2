#pragma once
// A stage played as its owners play it: a temporary base folder with every
// stand-in picture and sound and the stage's own files, the headless engine,
// and a task of the main list that updates the scene each frame (with the
// controller that must move before it, and the one that must move after it,
// as a replay pad does) and draws it in the draw pass.
#include <memory>
#include <string>

#include "engine/Controller.h"
#include "engine/Handle.h"
#include "engine/headless/HeadlessEngine.h"
#include "stage/StageScene.h"
#include "tests/support/BaseFolder.h"

class StageDriver;

class StageRunner {
 public:
  StageRunner();
  ~StageRunner();

  // Writes a map tool description as the folder of a stage id.
  void WriteStage(int stageId, const std::string& description);
  // A new scene for the stage id with its controller; before and after are
  // updated around the scene's update (either may be empty).
  StageScene& Start(int stageId, const Handle<Controller>& input, const Handle<Controller>& before,
                    const Handle<Controller>& after, int lives = 3);
  // One update (input poll, main list) and, when asked, one drawn frame.
  void Frame(bool draw = true);
  // Frames until the scene is in the state (at most limit); the count.
  int FramesUntil(int state, int limit = 1000);
  void Stop();

  StageScene& Scene() { return *scene; }
  GameState& State() { return scene->gameState; }
  Player& Hero() { return scene->gameState.player; }
  int Plays(const std::string& path) const;

  BaseFolder folder;
  std::unique_ptr<HeadlessEngine> engine;
  Handle<StageScene> scene;

 private:
  Handle<StageDriver> driver_;
};

// A flat stage: a floor of solid ground, the player's start at column 3,
// and the given time limit and extra rows above the floor (top row first,
// 24 columns, '.' empty).
std::string FlatStage(int time, const std::string& extraLegend = "", const std::string& rowsAboveStart = "");
