#pragma once
// An effect task made of N fragment tasks that it updates and draws itself:
// it dies once every fragment has.
#include "engine/Task.h"

template <class Fragment, int N> class FragmentBurst : public Task {
 public:
  static constexpr int kPieces = N;

  FragmentBurst() : Task(16, 16) {}

  void Update() override {
    bool allDead = true;
    for (Fragment& fragment : fragments) {
      if (fragment.IsDead()) continue;
      allDead = false;
      fragment.Update();
    }
    if (allDead) dead = 1;
  }
  void Draw() override {
    for (Fragment& fragment : fragments)
      if (!fragment.IsDead()) fragment.Draw();
  }

  Fragment fragments[N];
};
