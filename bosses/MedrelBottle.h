#pragma once
// The closed bottle outside Medrel's fight, with her standing on it, drawn
// fixed in the view. Once it comes near the view it starts MedrelScene,
// which breaks the glass and drops the player into the bottle; it stays in
// the map afterwards and goes on drawing.
#include <cstdint>

#include "bosses/SceneTrigger.h"
#include "engine/Drawable.h"

class MedrelBottle : public SceneTrigger {
 public:
  MedrelBottle();

  void Update() override;
  void Draw() override;

  std::uint8_t sceneStarted = 0;

 private:
  Drawable medrel;
  Drawable bottleTop;
};
