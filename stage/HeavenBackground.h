#pragma once
// Kind 6: variant 0 an open night garden (a waving sky and drifting
// blossom petals), variant 1 that garden seen through the hall, variant 2
// the hall indoors with paper screens.
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/SpriteGrid.h"
#include "stage/Background.h"
#include "stage/CorridorHall.h"
#include "stage/DriftSprite.h"

class HeavenBackground : public Background {
 public:
  explicit HeavenBackground(int variant);
  void Update() override;
  void Draw() override;

  std::int32_t variant;
  DriftSprite petals[20];
  Handle<SpriteGrid> skyMesh;

 private:
  void DrawBoards(const ScrollView& view, float k);

  CorridorHall hall_;
  Drawable boards_;
  Drawable panel_;
  Drawable sky_;
  Sprite boardFloor_;
  Sprite boardCeiling_;
};
