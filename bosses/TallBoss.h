#pragma once
// The body of the bosses as tall as Kelvra standing (Trillevo, Mondri): a box
// 0.875 x 1.75 tiles (left, top, right, bottom in tiles, y upward), placed
// centred on its column + 1 and standing on its row, and put back there
// after the player's miss.
#include "actors/BoxActor.h"

class TallBoss : public BoxActor {
 public:
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 1.75f;

  TallBoss() : BoxActor(kWidth, kHeight) {}
  void SetPosition(int column, int row) override;
  // The box back at the placed position.
  void ReturnHome();

  float CentreY() const { return (bottom + top) * 0.5f; }
};
