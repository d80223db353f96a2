#pragma once
// The stage's heads-up display. Stand-in until the HUD takes this file over
// with the same names: it counts its ticks and draws nothing.
class GameState;

class Hud {
 public:
  explicit Hud(GameState&) {}
  virtual ~Hud() = default;

  void Tick() { ticks += 1; }
  void Draw() {}

  int ticks = 0;
};
