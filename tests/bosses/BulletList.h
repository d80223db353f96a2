#pragma once
// The bullets of a map that are of one class, in list order.
#include <vector>

#include "stage/AreaMap.h"

template <class T> std::vector<T*> BulletsOf(AreaMap& map) {
  std::vector<T*> found;
  map.bullets.ForEach([&found](Bullet& bullet) {
    if (T* typed = dynamic_cast<T*>(&bullet)) found.push_back(typed);
  });
  return found;
}
