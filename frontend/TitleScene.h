#pragma once
// A small stand-in for the title until the real one lands: the title logo,
// the five choices as bitmap text with a box cursor, a line of Japanese help
// in TrueType, a wipe that opens the scene and a fade that leaves it.
// Up and down choose (wrapping round), OK confirms, cancel moves to Exit.
// The result is the chosen row: 0 to 2 a save slot, 3 the newest replay in
// "Replay" (nothing happens when there is none), 4 exit.
#include <cstdint>
#include <string>

#include "engine/BitmapText.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/TransitionController.h"
#include "engine/TtfText.h"

class TitleScene {
 public:
  static constexpr int kRows = 5;
  static constexpr int kReplayRow = 3;
  static constexpr int kExitRow = 4;

  TitleScene();
  TitleScene(const TitleScene&) = delete;
  TitleScene& operator=(const TitleScene&) = delete;
  virtual ~TitleScene() = default;

  void Update();
  void Draw();
  // The replay chosen (meaningful when the result is 3).
  std::string GetSelectedReplayPath() const { return replayPath_; }

  std::uint8_t done = 0;
  int result = 0;

 private:
  enum State { kOpening, kMenu, kLeaving };

  void UpdateMenu();
  // Runs the transition; true once it has ended (and is released).
  bool TransitionEnded();
  void Leave();

  Drawable logo_;
  Sprite logoQuad_;
  Handle<Controller> pad_;
  Handle<TransitionController> transition_;
  BitmapText rows_[kRows];
  BitmapText cursor_;
  TtfText help_;
  State state_ = kOpening;
  int selection_ = 0;
  std::string replayPath_;
};

// The replay with the highest number in the folder "Replay"; empty when
// there is none.
std::string NewestReplayPath();
