#pragma once
// Kind 5: a turning moon and drifting clouds behind a town's silhouette;
// variant 0 adds a lit wall in front, variant 1 leaves it out.
#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "engine/SpriteGrid.h"
#include "stage/Background.h"
#include "stage/DriftSprite.h"

class CrimorBackground : public Background {
 public:
  explicit CrimorBackground(int variant);
  void Update() override;
  void Draw() override;

  std::int32_t variant;

 private:
  Drawable sky_;
  Drawable moon_;
  Drawable silhouette_;
  Drawable wall_;
  DriftSprite clouds_[4];
  Sprite skySprite_;
  Sprite moonSprite_;
  Sprite silhouetteSprite_;
  Handle<SpriteGrid> wallGrid_;
};
