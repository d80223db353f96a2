#pragma once
// Kind 3: a still sky over a far mountain and ground planes of fields and
// grass that sink as the view rises.
#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/Background.h"

class VillageBackground : public Background {
 public:
  VillageBackground();
  void Draw() override;

 private:
  Drawable sky_;
  Drawable mountain_;
  Drawable field_;
  Drawable grass_;
  Sprite skySprite_;
};
