#pragma once
// The event scenes that the triggers start: a conversation and the flying
// stage.
// Stand-ins: each keeps a share of the stage's input and finishes in its
// first update.
#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"

class StandInEventScene : public EventScene {
 public:
  explicit StandInEventScene(const Handle<Controller>& input) : input(input) {}
  void Update() override { finished = 1; }

  Handle<Controller> input;
};

class SelunaiScene : public StandInEventScene {
  using StandInEventScene::StandInEventScene;
};
class OviStageScene : public StandInEventScene {
  using StandInEventScene::StandInEventScene;
};
