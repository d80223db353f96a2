#pragma once
// Chronel's time stop: play stands still under a still of the screen tinted
// toward red, and the knives in the air (the bullets of the current map as
// they were in the scene's first update) turn toward the player one after
// the other, evenly over 59 updates; in the 60th every knife not yet turned
// turns, and the scene ends in its 61st, when they fly on together at 1/32
// tile a frame. With no bullets nothing turns.
#include <vector>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "stage/Bullet.h"
#include "stage/EventScene.h"

class ChronelTimeStopScene : public EventScene {
 public:
  static constexpr int kTurnFrames = 59;
  static constexpr float kKnifeSpeed = 1.0f / 32.0f;

  // Captures the screen as it stands, tinted 20 % toward red.
  ChronelTimeStopScene();

  void Update() override;
  // The still, then every bullet of the map.
  void Draw() override;

  int frameCounter = 0;
  std::vector<Handle<Bullet>> knives;  // taken in the first update
  std::size_t walk = 0;                // the next knife to turn
  int interval = 0;                    // updates between two turns; 0 with no knife

 private:
  void TurnNext();

  Drawable still;
};
