/*
 * Places the tall bosses' box centred one tile right of the placed cell's column, standing on its
 * row, and ReturnHome puts it back there.
 */
#include "bosses/TallBoss.h"

void TallBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  ReturnHome();
}

void TallBoss::ReturnHome() { PlaceCentred(static_cast<float>(x) + 1.0f, static_cast<float>(y)); }
