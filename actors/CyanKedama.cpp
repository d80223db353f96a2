/*
 * Swings a kedama through walls by feeding it velocities that are the per-frame change of a
 * three-tile cosine or sine offset, starting from the point on that swing given by startAngle.
 * Update wakes it near the view, finishes or parks it when it leaves the area, and, while not
 * stunned, either flies that path or, in any other carriable mode, falls and meets blocks. Reset
 * puts it back on its starting point of the swing and rewinds the angle.
 */
#include "actors/CyanKedama.h"

#include "engine/SinTable.h"
#include "stage/GameState.h"

namespace {

// Sideways drift of variant 2, in tiles per frame, toward the player's side.
constexpr float kDrift = 3.0f / 64.0f;
constexpr int kAngleStep = 25;
constexpr float kAngleStepRadians = 0.03834951969714103f;  // 25 4096ths of a turn

}  // namespace

CyanKedama::CyanKedama(int variant, int startAngle, int spawned)
    : CarriableKedama(0.875f, 0.5f, kKedamaCyan, "k-cyan", "kedamaA1.png", "kedamaA2.png", spawned, 100),
      angle(startAngle),
      startAngle(startAngle),
      variant(variant) {
  prevVx = 0.0f;
}

void CyanKedama::StartPosition() {
  const float c = gSinTable->Cos(startAngle);
  const float s = gSinTable->Sin(startAngle);
  const float column = static_cast<float>(x);
  const float row = static_cast<float>(y);
  vx = vy = 0.0f;
  if (variant == 0) {
    PlaceAt(column + 3.0f * c, row + 0.5f);
    return;
  }
  PlaceAt(column, row + 0.5f + 3.0f * s);
  // The column is compared with the player's left edge, so a kedama placed left of the player
  // drifts right.
  if (variant == 2) vx = column < player->left ? kDrift : -kDrift;
}

void CyanKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(0.875f, 0.5f);
  Reset();
  // Reset leaves a spawned kedama finished; only placing it makes it active.
  if (spawned != 0) state = kActorActive;
}

void CyanKedama::Reset() {
  StartPosition();
  angle = startAngle;
  frameCounter = 0;
  carried = 0;
  state = spawned != 0 ? kActorFinished : kActorWaiting;
  mode = kCarriableFree;
  stunCounter = 0;
}

void CyanKedama::Start() { vx = player->left > left ? kDrift : -kDrift; }

void CyanKedama::Update() {
  ++frameCounter;
  // The frame counter advances even while finished or not yet awake.
  if (state == kActorFinished || !Awake(1.5f)) return;
  prevVx = vx;
  // Leaving the area ends a spawned kedama for good, while a placed one returns to its start and
  // waits there, parked.
  if (!IsInsideArea(left, top, right, bottom, true)) {
    if (spawned != 0) {
      state = kActorFinished;
    } else {
      Reset();
      state = kActorParked;
    }
    return;
  }
  // Parked off the view, it still makes this frame's move.
  if (spawned == 0 && !NearView(2.0f)) {
    Reset();
    state = kActorParked;
  }
  // The rest of the update runs only when CountStun returns true.
  if (!CountStun()) return;
  if (mode == kCarriableFree)
    Fly();
  else
    FallAndMeetBlocks(false);
}

void CyanKedama::Fly() {
  const int a = angle;
  angle = a + kAngleStep;
  const float c = gSinTable->Cos(a);
  const float s = gSinTable->Sin(a);
  if (variant == 0) {
    vy = 0.0f;
    // The velocity is the derivative of the 3-tile offset used in StartPosition: x = 3·cos(angle)
    // changes by -3·sin(angle)·(25/4096 of a turn in radians) per frame, and variant 1 or 2 uses y
    // = 3·sin(angle) the same way.
    vx = -3.0f * s * kAngleStepRadians;
  } else {
    vy = 3.0f * c * kAngleStepRadians;
    // Variant 2 keeps the drift set in StartPosition or Start.
    if (variant == 1) vx = 0.0f;
  }
  Move();
}

void CyanKedama::Draw() {
  // Variant 1 faces the player; the others face along their sideways motion.
  if (variant == 1)
    DrawCarriable(!(player->left < left), false);
  else
    DrawCarriable(vx >= 0.0f, true);
}
