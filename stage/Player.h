#pragma once
// The player as the stage world's core needs it: its box, speeds and form.
// Stand-in until the player's own class (movement, forms, shots, pictures)
// takes this file over with the same names.
#include <cstdint>

class Player {
 public:
  Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  virtual ~Player() = default;

  // Puts the box's bottom-left corner at (x, y) and stops it.
  void SetPosition(float x, float y) {
    left = x;
    bottom = y;
    right = x + width;
    top = y + height;
    vx = 0.0f;
    vy = 0.0f;
  }

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float height = 1.75f;
  float width = 0.75f;
  int form = 0;  // 0 normal, 1 orb, 2 broom, 3 dark, 9 free flight
  float vx = 0.0f;
  float vy = 0.0f;
};
