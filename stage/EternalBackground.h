#pragma once
// Kind 7: the endless hall with sliding-door panels, open to a star sky
// while the view stays low.
#include "engine/Drawable.h"
#include "stage/Background.h"
#include "stage/CorridorHall.h"

class EternalBackground : public Background {
 public:
  EternalBackground();
  void Draw() override;

  // The panel's shade for its moved corners 0 and 1: further right is
  // brighter, 0 to 255.
  static int PanelShade(float x0, float x1);

 private:
  CorridorHall hall_;
  Drawable panel_;
  Drawable stars_;
};
