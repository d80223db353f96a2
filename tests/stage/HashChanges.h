#pragma once
// For tests that show a field is hashed: find an object of the running
// stage, change its fields one by one, and see the state hash move each time.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

#include "stage/StageList.h"
#include "tests/stage/ReplayHarness.h"

// The first object of class T in a list of the map.
template <class T, class Base> T& Find(StageList<Base>& list) {
  T* found = nullptr;
  list.ForEach([&found](Base& object) {
    if (found == nullptr) found = dynamic_cast<T*>(&object);
  });
  if (found == nullptr) throw std::runtime_error("no such object");
  return *found;
}

// Each change, made in turn, changes the hash of the running scene.
template <std::size_t N>
void ExpectEachChangeShows(StageRunner& runner, const std::pair<const char*, std::function<void()>> (&changes)[N]) {
  std::uint64_t last = StageStateHash(runner.Scene());
  for (const auto& [what, change] : changes) {
    change();
    const std::uint64_t now = StageStateHash(runner.Scene());
    EXPECT_NE(now, last) << what;
    last = now;
  }
}
