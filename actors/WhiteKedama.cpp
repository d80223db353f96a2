/*
 * White kedama per-frame rule. Once awake, it leaves play when outside the area or away from the
 * view (unless thrown), going home parked or, if spawned, finished. Otherwise the carriable base's
 * stun count decides whether it falls and meets blocks.
 */
#include "actors/WhiteKedama.h"

#include "stage/GameState.h"

namespace {

constexpr float kWalk = 1.0f / 32.0f;

}  // namespace

WhiteKedama::WhiteKedama()
    : CarriableKedama(0.875f, 0.75f, kKedamaWhite, "k-white", "kedamaG1.png", "kedamaG2.png", 0, 0) {
  vx = prevVx = -kWalk;
}

void WhiteKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(0.875f, 0.75f);
  PlaceHome();
}

void WhiteKedama::Reset() { SendHome(); }

// It starts walking toward the player's side.
void WhiteKedama::Start() { vx = player->left < left ? -kWalk : kWalk; }

void WhiteKedama::Update() {
  ++frameCounter;
  if (state == kActorFinished || !Awake(1.5f)) return;
  prevVx = vx;
  // A thrown body stays in play off the view until it lands.
  if (!IsInsideArea(left, top, right, bottom, true) || !(NearView(1.5f) || mode == kCarriableThrown)) {
    state = spawned != 0 ? kActorFinished : kActorParked;
    PlaceHome();
    return;
  }
  if (CountStun()) FallAndMeetBlocks(true);
}
