#pragma once
// One area of the world map: a page picture and a grid of stage cells (3 x 2
// in areas 0-3, 4 x 2 in areas 4-7), with the fixed links between cells and
// the rules by which a stage result opens them.
//
// A cell's record in the save file: u8 state, u32 high score, u32 special
// score (little-endian, plain), column by column and row by row.
#include <cstdint>

#include "engine/DataFile.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frontend/WorldMapCell.h"

class WorldMapArea {
 public:
  static constexpr int kAreas = 8;
  static constexpr int kRows = 2;
  static constexpr int kMaxColumns = 4;

  static int ColumnsOf(int area) { return area < 4 ? 3 : 4; }
  static bool IsCell(int area, int column, int row) {
    return area >= 0 && area < kAreas && column >= 0 && column < ColumnsOf(area) && row >= 0 && row < kRows;
  }

  WorldMapArea() = default;
  WorldMapArea(const WorldMapArea&) = delete;
  WorldMapArea& operator=(const WorldMapArea&) = delete;
  virtual ~WorldMapArea() = default;

  // The grid and page of area index, its cells read from the stream (or new:
  // all locked but (0, 0, 0)), then its links.
  void Init(int index, DataFile* save);
  // Cells with their default links; a stream that ends early leaves the
  // rest locked with scores 0.
  void LoadCells(DataFile* save);
  void SaveCells(DataFile& save) const;
  // Every cell has special score 100.
  bool IsPerfect() const;
  void Tick();
  // The page, then every cell picture.
  void Draw();

  WorldMapCell& Cell(int column, int row) const { return cells[column][row]; }

  int index = 0;
  int columns = 0;
  int rows = kRows;
  ArrayHandle<ArrayHandle<WorldMapCell>> cells;
  Handle<Texture> bookTexture;
  Drawable page;

 private:
  void ApplyLinks();
};

// Applies a stage's clear kind (0 failed, 1 or 2 the goal reached) to the
// played cell of areas[area] as the map's rules say: the cell's state, and
// the cell behind the exit, opened with its area. Returns the area that the
// clear opened a cell in, or WorldMapCell::kNoArea.
int ApplyStageResult(WorldMapArea* areas, std::uint8_t* areaOpen, int area, int column, int row, int clearKind);
