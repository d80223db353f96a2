/*
 * Drives an event over the frozen stage. Update moves through the not-started, settling and script
 * steps on a frame counter, and Draw paints the still stage with the script on top once it runs.
 * The pointers from the scene base must be set before either call.
 */
#include "stage/EventRunner.h"

#include "stage/GameState.h"

EventRunner::EventRunner(const Handle<Controller>& input, const std::string& scriptPath) : script(new EventScript) {
  script->Load(scriptPath);
  script->SetInput(input);
}

EventRunner::~EventRunner() { script.Release(); }

void EventRunner::Update() {
  count += 1;
  if (step == kNotStarted) {
    step = kSettling;
    player->Freeze();
  }
  if (step == kSettling) {
    player->Update();
    if (count > kSettleFrames) {
      count = 0;
      step = kScript;
      script->started = 1;
    }
  }
  if (step == kScript) {
    script->Run();
    if (script->IsDead()) {
      finished = 1;
      player->Unfreeze();
    }
  }
}

void EventRunner::Draw() {
  AreaMap& map = *areaMap;
  map.background.Draw();
  gGameState->DrawTiles();
  map.actors.ForEach([](Actor& actor) { actor.Draw(); });
  map.items.ForEach([](ItemBase& item) { item.Draw(); });
  map.bullets.ForEach([](Bullet& bullet) { bullet.Draw(); });
  map.effects.Draw();
  player->Draw(camera->viewX, camera->viewY);
  if (step == kScript) script->Draw();
}
