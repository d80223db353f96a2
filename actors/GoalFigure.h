#pragma once
// The creature at a stage's exit: touching it ends the stage in the course
// clear, by the main goal (kind 1, the mushroom figure) or the second one
// (kind 0). It stands still, animates, faces the player and vanishes once
// touched.
#include <cstdint>

#include "actors/BoxActor.h"
#include "engine/FrameSet.h"

class GoalFigure : public BoxActor {
 public:
  static constexpr float kSize = 0.96875f;  // 31/32 tile
  static constexpr int kFrames = 4;
  static constexpr int kFrameUpdates = 10;  // per picture

  explicit GoalFigure(int kind);

  void SetPosition(int column, int row) override;
  void Update() override { frameCounter += 1; }
  void Draw() override;
  // Sets the goal flag of its kind, clears the boss-clear mark and records
  // its cell as the goal position; again on every touch.
  bool TouchPlayer(Player& player) override;

  std::uint8_t kind;  // 1 the main goal, 0 the other
  int frameCounter = 0;
  FrameSet<kFrames> frames;
  std::uint8_t visible = 1;
};
