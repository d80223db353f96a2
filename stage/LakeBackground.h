#pragma once
// Kind 1: two water sheets sliding against each other toward the horizon,
// a creeping sky and a band of far shore.
#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/Background.h"

class LakeBackground : public Background {
 public:
  LakeBackground();
  void Draw() override;

 private:
  Drawable water_;
  Drawable sky_;
  Drawable land_;
  Sprite waterSprite_;
  Sprite skySprite_;
  Sprite landSprite_;
};
