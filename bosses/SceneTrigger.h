#pragma once
// The invisible actors that start a conversation scene once their box comes
// near the view (widened by 1.5), and are then done. A trigger that finds
// the scene slot taken waits, armed, for the next frame: the running scene
// is never pushed out.
#include "bosses/BriselScene.h"
#include "bosses/SelunaiScene.h"
#include "stage/Actor.h"
#include "stage/SceneStarter.h"

template <class T> EventScene* MakeScene(const Handle<Controller>& input) { return new T(input); }

class SceneTrigger : public AreaActor {
 public:
  void SetPosition(int column, int row) override;
  void Update() override;

  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

 protected:
  explicit SceneTrigger(EventScene* (*make)(const Handle<Controller>&)) : make_(make) {}
  // Waits for the view, then starts the scene once the slot is free: true
  // in the update that started it.
  bool StartWhenNear();

 private:
  EventScene* (*make_)(const Handle<Controller>&);
};

class BriselSceneTrigger : public SceneTrigger {
 public:
  BriselSceneTrigger() : SceneTrigger(MakeScene<BriselScene>) {}
};

class SelunaiSceneTrigger : public SceneTrigger {
 public:
  SelunaiSceneTrigger() : SceneTrigger(MakeScene<SelunaiScene>) {}
};
