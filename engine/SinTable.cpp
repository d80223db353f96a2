#include "engine/SinTable.h"

#include <cmath>

SinTable* gSinTable = nullptr;

SinTable::SinTable() {
  quarterPi = static_cast<float>(std::atan2(1.0, 1.0));
  halfPi = 2.0f * quarterPi;
  pi = 4.0f * quarterPi;
  // Computed from the float pi, as the angle unit has always been.
  for (int i = 0; i < kTurn; ++i) cosTable[i] = static_cast<float>(std::cos(i * static_cast<double>(pi) / 2048.0));
  atanTable[0] = -512;
  atanTable[kTurn] = 512;
  for (int i = 1; i < kTurn; ++i) {
    double slope = (i - 2048) / 2048.0;
    atanTable[i] = static_cast<int>(std::atan(slope) * 512.0 / static_cast<double>(quarterPi));
  }
  gSinTable = this;
}

SinTable::~SinTable() {
  if (gSinTable == this) gSinTable = nullptr;
}

int SinTable::AtanOfRatio(float ratio) const {
  // 0/0 and infinite inputs give NaN ratios; they and any ratio outside
  // [-1, 1] are kept inside the table.
  if (!(ratio >= -1.0f && ratio <= 1.0f)) ratio = ratio > 1.0f ? 1.0f : (ratio < -1.0f ? -1.0f : 0.0f);
  return atanTable[atanMiddle + static_cast<int>(2048.0f * ratio)];
}

int SinTable::Atan2(float y, float x) const {
  bool belowDiagonal = y < x;
  bool aboveAntiDiagonal = -y < x;
  if (belowDiagonal && aboveAntiDiagonal) {  // around +x
    int a = AtanOfRatio(y / x);
    return y < 0.0f ? a + kTurn : a;
  }
  if (belowDiagonal)  // around -y
    return 3072 - AtanOfRatio(x / y);
  if (aboveAntiDiagonal)  // around +y
    return 1024 - AtanOfRatio(x / y);
  return 2048 + AtanOfRatio(y / x);  // around -x
}
