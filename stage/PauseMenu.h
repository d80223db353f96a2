#pragma once
// The menu of a paused stage: the frozen frame blurred behind the word pause
// and three choices, resume, quit and give up, picked with up, down and OK;
// cancel or the pause button resume. The choice goes to the GameState's
// pause result. Music and sound effects are silenced while it is open.
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

class GameState;

enum PauseResult : int {
  kPauseResume = 1,
  kPauseQuit = 2,
  kPauseGiveUp = 3,
};

class PauseMenu {
 public:
  static constexpr int kBackdropLayers = 9;
  // Rows as the selection counts them.
  enum Row : int { kRowResume = 0, kRowQuit = 1, kRowGiveUp = 2 };

  // Pauses the music and stops every sound effect.
  PauseMenu(GameState* gameState, const Handle<Controller>& input);
  PauseMenu(const PauseMenu&) = delete;
  PauseMenu& operator=(const PauseMenu&) = delete;
  virtual ~PauseMenu() = default;

  // Nine quarter-opaque, blue-tinted copies of the captured frame, offset by
  // up to 2 pixels round the centre.
  void SetBackdrop(const Handle<Texture>& frame);
  // One frame of input. OK takes the row selected at the start of the frame;
  // cancel and the pause button resume whatever else was pressed.
  void Update();
  void Draw();

  GameState* gameState;
  Drawable backdrop[kBackdropLayers];
  Drawable title;
  Drawable resumeItem;
  Drawable giveUpItem;
  Drawable quitItem;
  Sprite resumeQuad;
  Sprite giveUpQuad;
  Sprite quitQuad;
  int selection = kRowResume;
  Handle<Controller> input;
  std::uint8_t done = 0;
};
