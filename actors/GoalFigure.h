#pragma once
// The figure whose touch ends the stage in the course clear.
// Stand-in: it stands still and shows its first picture; its touch sets the
// goal flag of its kind and the goal position.
#include "engine/Drawable.h"
#include "stage/Actor.h"

class GoalFigure : public AreaActor {
 public:
  explicit GoalFigure(int kind);

  void SetPosition(int column, int row) override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;

  int kind;  // 1 the main goal, 0 the other
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  Drawable picture;
};
