#pragma once
// The event scenes that the triggers start: two conversations, the flying
// stage and the darkness encounter.
// Stand-ins: each keeps a share of the stage's input and finishes in its
// first update.
#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"

class StandInScene : public EventScene {
 public:
  explicit StandInScene(const Handle<Controller>& input) : input(input) {}
  void Update() override { finished = 1; }

  Handle<Controller> input;
};

class BriselScene : public StandInScene {
  using StandInScene::StandInScene;
};
class SelunaiScene : public StandInScene {
  using StandInScene::StandInScene;
};
class OviStageScene : public StandInScene {
  using StandInScene::StandInScene;
};
class DuskelScene : public StandInScene {
  using StandInScene::StandInScene;
};
