#pragma once
// One area of a stage: a grid of cells (row 0 at the bottom), each holding a
// block or nothing, with the map's actors, items, bullets, effects, scene
// slot, background and music.
#include <string>

#include "engine/Handle.h"
#include "engine/TaskList.h"
#include "stage/Actor.h"
#include "stage/BackgroundHolder.h"
#include "stage/Block.h"
#include "stage/Bullet.h"
#include "stage/EventScene.h"
#include "stage/ItemBase.h"
#include "stage/StageList.h"

class AreaMap {
 public:
  AreaMap() = default;
  AreaMap(const AreaMap&) = delete;
  AreaMap& operator=(const AreaMap&) = delete;
  virtual ~AreaMap() = default;

  // width columns of height empty cells.
  void SetSize(int newWidth, int newHeight);
  // The cell's handle, or null outside the map.
  Handle<Block>* Cell(int column, int row) const;
  // The cell's block, or null when the cell is empty or outside the map.
  Block* BlockAt(int column, int row) const;
  // Block::Reset of every block, column by column, bottom to top.
  void ResetBlocks();

  int width = 0;
  int height = 0;
  ArrayHandle<ArrayHandle<Handle<Block>>> columns;
  StageList<Actor> actors;
  StageList<ItemBase> items;
  StageList<Bullet> bullets;
  TaskList effects;
  Handle<EventScene> sceneSlot;
  BackgroundHolder background;
  std::string musicPath;
};
