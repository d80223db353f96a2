#pragma once
// A small stand-in for the world map until the real one lands. Its page is
// the engine's drawing and sound check (StandInScene: quads in every mode,
// a looping track, a beep on OK), with the save slot and the stand-in stages
// listed along the top. No row is chosen at first, so OK only sounds the
// check's effect; up and down choose a row. OK on a stage plays it with the
// live pad until it finishes; "Back to title" or cancel leaves (and stops
// the music).
#include <cstdint>
#include <vector>

#include "engine/BitmapText.h"
#include "engine/Controller.h"
#include "engine/Handle.h"
#include "engine/StandInScene.h"
#include "stage/StageScene.h"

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
  void Leave();
  int RowCount() const { return static_cast<int>(cells_.size()) + 1; }  // the cells, then "Back to title"

  Handle<StandInScene> page_;
  Handle<Controller> pad_;
  std::vector<StandInCell> cells_;
  BitmapText heading_;
  BitmapText row_;
  int selection_ = -1;  // none
  Handle<StageScene> stage_;
};
