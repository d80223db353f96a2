#pragma once
// The stage's heads-up display. Stand-in until the HUD takes this file over
// with the same names.
class GameState;

class Hud {
 public:
  explicit Hud(GameState&) {}
  virtual ~Hud() = default;
};
