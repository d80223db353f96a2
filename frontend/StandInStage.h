#pragma once
// A stand-in for the stage until the real StageScene lands, behind the same
// calls: it shows its cell, the lives it was given and the buttons its
// controller holds, starts play on its first update and finishes when its
// controller presses cancel (button 5), so that a replay of it ends where
// the player ended it.
#include <cstdint>

#include "engine/BitmapText.h"
#include "engine/Controller.h"
#include "engine/Handle.h"

class StandInStage {
public:
  StandInStage(int area, int column, int row);
  StandInStage(const StandInStage&) = delete;
  StandInStage& operator=(const StandInStage&) = delete;
  virtual ~StandInStage() = default;

  void SetController(const Handle<Controller>& controller) { input_ = controller; }
  void SetStartValues(int ignored, int lives, int highScore);
  void SetReplayPlayback() { replayPlayback_ = true; }
  void Update();
  void Draw();

  std::uint8_t finished = 0;

private:
  Handle<Controller> input_;
  int stageId_;
  int lives_ = 0;
  int highScore_ = 0;
  bool replayPlayback_ = false;
  int frames_ = 0;
  BitmapText title_;
  BitmapText status_;
};
