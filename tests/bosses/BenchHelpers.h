#pragma once
// Small helpers of the boss tests: the bullets of a map of one class, and
// the player put somewhere in the air as if it had just moved there.
#include <vector>

#include "stage/AreaMap.h"
#include "stage/Player.h"
#include "tests/bosses/BossBench.h"

template <class T> std::vector<T*> BulletsOf(AreaMap& map) {
  std::vector<T*> found;
  map.bullets.ForEach([&found](Bullet& bullet) {
    if (T* typed = dynamic_cast<T*>(&bullet)) found.push_back(typed);
  });
  return found;
}

// The bench's player moved by (dx, dy) to (left, bottom) (HeroMoved), in
// the air and carried by nothing, at that speed.
inline void PlaceAirborne(BossBench& bench, float left, float bottom, float dx, float dy) {
  bench.HeroMoved(left, bottom, dx, dy, kStateInAir);
  Player& hero = bench.Hero();
  hero.ride.Release();
  hero.mode = kModeAirborne;
  hero.vy = dy;
}
