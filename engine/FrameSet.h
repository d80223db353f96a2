#pragma once
// N drawables (animation frames) with a cyclic index.
#include "engine/Drawable.h"

template <int N> class FrameSet {
 public:
  class Iter {
   public:
    explicit Iter(Drawable* frames) : frames_(frames) {}
    // The next frame, back to frame 0 after the last.
    Iter& Next() {
      index_ = index_ + 1 < N ? index_ + 1 : 0;
      return *this;
    }
    Drawable& Current() const { return frames_[index_]; }
    int Index() const { return index_; }

   private:
    Drawable* frames_;
    int index_ = 0;
  };

  Iter Begin() { return Iter(frames); }

  Drawable frames[N];
};
