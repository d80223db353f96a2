#include "stage/Actor.h"

#include "stage/GameState.h"

Actor::Actor() {
  if (gGameState != nullptr) camera = gGameState->camera;
}

// Stand-in factory: every object code that the area loader does not handle
// alone gives a plain actor, so that maps place actors where the real classes
// will stand.
Actor* CreateActor(std::uint8_t code) {
  const int high = code >> 4;
  const int low = code & 15;
  const bool pipeExit = low >= 8 && high >= 4 && high <= 7;
  if (code == 0 || code == 16 || pipeExit) return nullptr;
  return new Actor;
}
