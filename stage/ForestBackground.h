#pragma once
// Kind 0: leaf and trunk strips that recede in depth over a sky seen only
// when the view has risen.
#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/Background.h"

class ForestBackground : public Background {
 public:
  ForestBackground();
  void Draw() override;

 private:
  Drawable leaf_;
  Drawable trunk_;
  Drawable sky_;
  Sprite leafStrips_[5];
  Sprite trunkStrips_[3];
  Sprite skySprite_;
};
