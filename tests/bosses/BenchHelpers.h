#pragma once
// Small helpers of the boss tests: the bullets of a map of one class, and
// the player put somewhere as if it had just moved there.
#include <vector>

#include "stage/AreaMap.h"
#include "stage/Player.h"

template <class T> std::vector<T*> BulletsOf(AreaMap& map) {
  std::vector<T*> found;
  map.bullets.ForEach([&found](Bullet& bullet) {
    if (T* typed = dynamic_cast<T*>(&bullet)) found.push_back(typed);
  });
  return found;
}

// The player's box at (left, bottom), in the air and carried by nothing,
// having moved by (dx, dy) in its last update at that speed: contacts are
// judged on that motion.
inline void PlaceMoving(Player& hero, float left, float bottom, float dx, float dy) {
  hero.ride.Release();
  hero.mode = kModeAirborne;
  hero.SetPosition(left, bottom);
  hero.vy = dy;
  hero.prevLeft = hero.left - dx;
  hero.prevRight = hero.right - dx;
  hero.prevBottom = hero.bottom - dy;
  hero.prevTop = hero.top - dy;
}
