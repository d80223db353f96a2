#pragma once
// Pyrell's conversation over the arena: the player is frozen, settles for
// 20 frames (the stage's actors stand still meanwhile), then the script
// runs until it is over and the player gets the controls back.
#include "bosses/StagedScene.h"

class PyrellScene : public StagedScene {
 public:
  enum Stage : int { kSettling = 0, kTalking = 1 };
  static constexpr int kSettleFrames = 20;

  explicit PyrellScene(const Handle<Controller>& input);

  void Update() override;
  // The stage's field, its effects and the player, and the script once it
  // runs.
  void Draw() override;
};
