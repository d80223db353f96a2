#include "bosses/TallBoss.h"

void TallBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  ReturnHome();
}

void TallBoss::ReturnHome() {
  SetLeft(static_cast<float>(x) + 1.0f - kWidth * 0.5f);
  SetBottom(static_cast<float>(y));
}

void TallBoss::SetBottom(float newBottom) {
  bottom = newBottom;
  top = bottom + kHeight;
}

void TallBoss::SetLeft(float newLeft) {
  left = newLeft;
  right = left + kWidth;
}
