#pragma once
// A small stand-in for the world map until the real one lands: a page that
// names the save slot and lists the stand-in stages; OK on a stage plays it
// with the live pad until it finishes, "Back to title" or cancel leaves.
#include <cstdint>
#include <vector>

#include "engine/BitmapText.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "frontend/StandInStage.h"

struct StandInCell {
  int area;
  int column;
  int row;
};

class WorldMapScene {
public:
  WorldMapScene();
  WorldMapScene(const WorldMapScene&) = delete;
  WorldMapScene& operator=(const WorldMapScene&) = delete;
  virtual ~WorldMapScene() = default;

  void Start(int slot);
  void Update();
  void Draw();

  std::uint8_t done = 0;

private:
  int RowCount() const { return static_cast<int>(cells_.size()) + 1; }  // the cells, then "Back to title"

  Drawable page_;
  Sprite pageQuad_;
  Handle<Controller> pad_;
  std::vector<StandInCell> cells_;
  BitmapText heading_;
  BitmapText row_;
  int selection_ = 0;
  Handle<StandInStage> stage_;
};
