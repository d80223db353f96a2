#pragma once
// The event scene that the darkness trigger starts.
// A stand-in: it keeps a share of the stage's input and finishes in its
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

class DuskelScene : public StandInEventScene {
  using StandInEventScene::StandInEventScene;
};
