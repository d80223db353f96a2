#include "bosses/TallBoss.h"

void TallBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  ReturnHome();
}

void TallBoss::ReturnHome() { PlaceBox(static_cast<float>(x) + 1.0f - kWidth * 0.5f, static_cast<float>(y)); }
