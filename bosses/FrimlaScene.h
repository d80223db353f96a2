#pragma once
// Frimla's arrival, started by FrimlaBoss on her first update: she falls
// from the sky onto her place with a crash, waits, and talks (her script,
// "Data\Event\FrimlaEvent.dat"); the scene finishes once the script is
// over. The stage stands still meanwhile.
#include "bosses/StagedScene.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"

class FrimlaScene : public StagedScene {
 public:
  enum Stage : int { kFalling = 0, kLanded = 1, kTalking = 2 };
  static constexpr float kLandingY = 7.0f;
  static constexpr float kFallStep = 7.0f / 32.0f;
  static constexpr int kPauseFrames = 100;

  explicit FrimlaScene(const Handle<Controller>& input);

  void Update() override;
  // The stage's layers with her picture among them, the player, and the
  // script while she talks.
  void Draw() override;

  float pictureX = 18.0f;  // view tiles
  float pictureY = 20.0f;  // area tiles

 private:
  Drawable falling;
  Drawable standing;
};
