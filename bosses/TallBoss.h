#pragma once
// The body of the bosses as tall as Kelvra standing (Trillevo, Mondri): a box
// 0.875 x 1.75 tiles (left, top, right, bottom in tiles, y upward), placed
// centred on its column + 1 and standing on its row, and put back there
// after the player's miss.
#include "stage/Actor.h"

class TallBoss : public AreaActor {
 public:
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 1.75f;

  void SetPosition(int column, int row) override;
  // The box back at the placed position.
  void ReturnHome();
  // The top follows the bottom, the right the left.
  void SetBottom(float newBottom);
  void SetLeft(float newLeft);

  float CentreX() const { return (left + right) * 0.5f; }
  float CentreY() const { return (bottom + top) * 0.5f; }

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};
