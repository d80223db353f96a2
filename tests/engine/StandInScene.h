#pragma once
// A drawing check for the engine's tests: textured quads in every colour and
// blend mode, the three texture addressings, a turning card with depth and a
// waving grid, so that the screen shows that drawing works. Its files are
// listed in tests/engine/assets.txt.
//
// Layout, in view units: a 3 x 3 board at the top left, one row per colour
// mode (0 at the top) and one column per blend mode (0 at the left); each
// cell is an opaque red square whose right half is covered by a half
// transparent green picture drawn in that cell's modes.
//
// Input and sound: a short track loops from the start; along the top edge
// one red square per bound button (8 of them, from x = 40, 16 apart) shows
// while that button is held, and pressing the OK button (Z by default) plays
// an effect.
#include "engine/Drawable.h"
#include "engine/SpriteGrid.h"
#include "engine/Task.h"

class StandInScene : public Task {
 public:
  static constexpr int kCellSize = 80;
  static constexpr int kCellPitch = 100;
  static constexpr int kBoardLeft = 40;
  static constexpr int kBoardTop = 440;
  static constexpr const char* kEffectPath = "Sound\\StandIn\\beep.wav";
  static constexpr const char* kTrackPath = "Music\\StandIn\\loop.ogg";
  static constexpr int kOkButton = 4;
  static constexpr int kShownButtons = 8;
  static constexpr int kButtonLeft = 40;
  static constexpr int kButtonPitch = 16;
  static constexpr int kButtonTop = 470;
  static constexpr int kButtonSize = 12;

  StandInScene();

  void Update() override;
  void Draw() override;

 private:
  void DrawBoard();
  void DrawAddressing();
  void DrawMotion();
  void DrawButtons();

  bool loaded_ = false;
  int frame_ = 0;
  Drawable backdrop_;
  Drawable base_;
  Drawable glow_;
  Drawable card_;
  Drawable addressing_[3];
  Drawable waveTexture_{true};
  SpriteGrid wave_{21, 6};
};
