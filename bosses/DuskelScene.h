#pragma once
// Duskel's encounter, started by her trigger once it comes into view: the
// view eases five tiles to the right while the player stands frozen, she
// waits two seconds and talks, the screen fades out and the stage ends
// uncleared (result 0, leave), its music stopped and its preloaded tracks
// dropped.
#include "bosses/StagedScene.h"
#include "engine/Controller.h"
#include "engine/Handle.h"

class DuskelScene : public StagedScene {
 public:
  enum Stage : int { kPanning = 0, kSettling = 1, kWaiting = 2, kTalking = 3, kFading = 4 };
  static constexpr float kPanX = 5.0f;
  static constexpr int kPanFrames = 60;
  static constexpr int kWaitFrames = 120;  // before the talk, once the view settled
  static constexpr int kFadeFrames = 60;

  // The script takes its own share of input: the player is frozen in the
  // first update, after the script got the controller.
  explicit DuskelScene(const Handle<Controller>& input);

  void Update() override;
  void Draw() override;
};
