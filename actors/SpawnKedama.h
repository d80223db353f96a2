#pragma once
// Making a kedama outside the area maps (a power block's prize, a boss's
// helpers), as every such maker does it.
#include <type_traits>

#include "actors/WhiteKedama.h"
#include "engine/Handle.h"
#include "stage/GameState.h"

// Appends the kedama to the current map of the running stage, gives it its
// self handle (before its place, as the area loader does), links it to the
// map and the player, places it at its home cell and marks it spawned (a
// white one also pops up a quarter tile a frame). Returns the kedama.
template <class T> T& SpawnKedama(T* kedama, int column, int row) {
  AreaMap* map = gGameState->CurrentArea();
  map->actors.push_back(Handle<Actor>(kedama));
  kedama->self.Assign(map->actors.back());
  kedama->areaMap = map;
  kedama->player = &gGameState->player;
  kedama->SetPosition(column, row);
  kedama->spawned = 1;
  if constexpr (std::is_base_of<WhiteKedama, T>::value) kedama->vy = 0.25f;
  return *kedama;
}
