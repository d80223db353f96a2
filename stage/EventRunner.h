#pragma once
// The scene that plays one event script over the frozen stage: it freezes
// the player, lets it settle (fall and land) for 21 updates, runs the script
// from the 21st frame until the script is dead, and then gives the controls
// back and finishes in that frame. Actors, items, bullets and effects are
// drawn but not updated meanwhile. Start one with StartSceneIfFree
// (stage/SceneStarter.h), which gives it the controller of StageController.
#include <string>

#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"
#include "stage/EventScript.h"

class EventRunner : public EventScene {
 public:
  enum Step { kNotStarted = 0, kSettling = 1, kScript = 2 };
  static constexpr int kSettleFrames = 20;  // exceeded in the last settling frame

  EventRunner(const Handle<Controller>& input, const std::string& scriptPath);
  ~EventRunner() override;

  void Update() override;
  // Background, tiles, actors, items, bullets, effects, the player, and the
  // script once it runs.
  void Draw() override;

  int step = kNotStarted;
  int count = 0;  // frames of the current step
  Handle<EventScript> script;
};
