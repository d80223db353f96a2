#include "bosses/MondriWarp.h"

#include "engine/SinTable.h"

namespace {

// Angles of a screen position: whole 4096ths of a turn, which the table
// wraps into one turn, negative positions too.
int Angle(float units) { return static_cast<int>(units); }

}  // namespace

MondriWarp::~MondriWarp() {
  if (gScreenWarp == this) gScreenWarp = nullptr;
}

float MondriWarp::MapX(float x, float y) {
  return x + gSinTable->Sin(Angle(3.2f * x)) * static_cast<float>(amplitude) * 0.08888889f *
                 gSinTable->Cos(16 * time + Angle(4.0f * y));
}

float MondriWarp::MapY(float x, float y) {
  return y + gSinTable->Sin(Angle(3.2f * y)) * static_cast<float>(amplitude) * 0.022222223f *
                 gSinTable->Cos(8 * time + Angle(8.0f * x));
}

void MondriWarp::Update(int level) {
  if (amplitude < kStepsPerLevel * level)
    amplitude += 1;
  else if (amplitude > level)
    amplitude -= kSink;
  time += 1;
}
