#pragma once
// Kind 2: a fixed star sky and moon behind three cloud sheets and three
// cloud strips, each sliding faster than the one behind it.
#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/Background.h"

class NightSkyBackground : public Background {
 public:
  NightSkyBackground();
  void Draw() override;

 private:
  Drawable stars_;
  Drawable moon_;
  Drawable cloud_;
  Drawable strips_[3];
  Sprite sheets_[3];
};
