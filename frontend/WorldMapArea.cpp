/*
 * Builds one map area from the save stream or from scratch, replaces the default exits of some
 * cells with fixed links, writes the cells back, and turns a stage result into new cell states.
 * Init has to run first because it sets index and columns, which every grid loop reads. LoadCells
 * has to run before ApplyLinks, since ApplyLinks overwrites the default exits that LoadCells sets.
 * LoadCells and SaveCells walk the grid in the same column-then-row order and the same field
 * order, so a stream written by one reads back in the other. ApplyStageResult works across areas:
 * it indexes areas[] by the exit's area and raises that area's areaOpen flag.
 */
#include "frontend/WorldMapArea.h"

#include "engine/TextureManager.h"

namespace {

// Indexed by area number, one page picture per area; Init loads the entry for its own index.
const char* const kPagePaths[WorldMapArea::kAreas] = {"Img\\Map\\bookForest.png",     "Img\\Map\\bookLake.png",
                                                      "Img\\Map\\bookSky.png",        "Img\\Map\\bookVillage.png",
                                                      "Img\\Map\\bookCrimorhall.png", "Img\\Map\\bookBlossard.png",
                                                      "Img\\Map\\bookEternal.png",    "Img\\Map\\bookRifta.png"};

// The links that replace a cell's defaults: the cell (area, column, row),
// its exit (1 or 2) and the cell that exit opens.
struct Link {
  int area, column, row, exit;
  int toArea, toColumn, toRow;
};
// ApplyLinks scans the whole table and keeps only the entries of its own area; if two entries name
// the same cell and exit, the later one overwrites the earlier.
const Link kLinks[] = {
    {0, 2, 0, 1, 0, 2, 1}, {0, 0, 1, 1, 0, 0, 0}, {0, 0, 1, 2, 3, 0, 0}, {0, 1, 1, 1, 0, 0, 1},
    {0, 1, 1, 2, 2, 0, 0}, {0, 2, 1, 1, 0, 1, 1}, {0, 2, 1, 2, 1, 0, 0},                         //
    {1, 0, 0, 2, 1, 0, 1}, {1, 1, 0, 2, 1, 1, 1}, {1, 2, 0, 1, 1, 2, 1}, {1, 2, 1, 1, 4, 0, 0},  //
    {2, 0, 0, 2, 2, 0, 1}, {2, 1, 0, 2, 2, 1, 1}, {2, 2, 0, 1, 2, 2, 1}, {2, 2, 1, 1, 5, 0, 0},  //
    {3, 0, 0, 2, 3, 0, 1}, {3, 1, 0, 2, 3, 1, 1}, {3, 2, 0, 1, 3, 2, 1}, {3, 2, 1, 1, 6, 0, 0},  //
    {4, 0, 0, 2, 4, 0, 1}, {4, 2, 0, 2, 4, 2, 1}, {4, 3, 0, 1, 4, 3, 1}, {4, 3, 1, 1, 7, 0, 0},  //
    {5, 0, 0, 2, 5, 0, 1}, {5, 2, 0, 2, 5, 2, 1}, {5, 3, 0, 1, 5, 3, 1}, {5, 3, 1, 1, 7, 0, 0},  //
    {6, 0, 0, 2, 6, 0, 1}, {6, 2, 0, 2, 6, 2, 1}, {6, 3, 0, 1, 6, 3, 1}, {6, 3, 1, 1, 7, 0, 0},  //
    {7, 0, 0, 2, 7, 0, 1}, {7, 2, 0, 2, 7, 0, 1}, {7, 3, 0, 1, 7, 3, 1}, {7, 3, 1, 1, 7, 0, 0},
};

// IsPerfect needs exactly this special score in every cell, so a higher or a lower score both
// fail.
constexpr int kPerfect = 100;

// Gives 0 when there is no stream or the read yields fewer than 4 bytes, so a file that ends early
// leaves the scores at 0.
std::uint32_t ReadU32Or0(DataFile* save) {
  std::uint32_t value = 0;
  if (save != nullptr && save->ReadU32(value) != 4) value = 0;
  return value;
}

}  // namespace

void WorldMapArea::Init(int index, DataFile* save) {
  this->index = index;
  columns = ColumnsOf(index);
  rows = kRows;
  bookTexture = gTextureManager->Get(kPagePaths[index]);
  page.SetTexture(bookTexture, 0, 0);
  LoadCells(save);
  ApplyLinks();
}

// Replaces the whole grid, dropping any earlier panels and states. The default exits set here are
// exit 1 to the next column in the same row and area, and no exit 2.
void WorldMapArea::LoadCells(DataFile* save) {
  cells = ArrayHandle<ArrayHandle<WorldMapCell>>(new ArrayHandle<WorldMapCell>[columns],
                                                 static_cast<std::uint32_t>(columns));
  for (int c = 0; c < columns; ++c) {
    cells[c] = ArrayHandle<WorldMapCell>(new WorldMapCell[rows], static_cast<std::uint32_t>(rows));
    for (int r = 0; r < rows; ++r) {
      WorldMapCell& cell = Cell(c, r);
      cell.area = cell.exit1Area = index;
      cell.column = c;
      cell.row = r;
      cell.exit1Column = c + 1;
      cell.exit1Row = r;
      cell.exit2Area = WorldMapCell::kNoArea;
      cell.exit2Column = c;
      cell.exit2Row = r + 1;
      // Without a stream, only area 0's cell (0, 0) starts open. With a stream, the stored state
      // is used, and a failed read also gives locked.
      std::uint8_t state = index == 0 && c == 0 && r == 0 ? WorldMapCell::kOpen : WorldMapCell::kLocked;
      // A state outside 0-4 would index no picture: it reads as locked.
      if (save != nullptr && (save->ReadU8(state) != 1 || state > WorldMapCell::kDone)) state = WorldMapCell::kLocked;
      cell.state.Set(state);
      cell.highScore.Set(ReadU32Or0(save));
      cell.specialScore.Set(ReadU32Or0(save));
      // Spreads the columns evenly over 300 pixels around x 320 and the rows around y 240: with 3
      // columns x is 220, 320 and 420, and with 2 rows y is 165 and 315.
      cell.x = 300.0f / static_cast<float>(columns) * (static_cast<float>(c) - static_cast<float>(columns - 1) / 2.0f) +
               320.0f;
      cell.y =
          300.0f / static_cast<float>(rows) * (static_cast<float>(r) - static_cast<float>(rows - 1) / 2.0f) + 240.0f;
      // The panel takes the state read here, so any later state change must also be passed to the
      // panel, as ApplyStageResult does.
      cell.panel.Reset(new MapPanel(state));
      cell.panel->SetPosition(cell.x, cell.y);
      cell.panel->SetPageTexture(bookTexture);
    }
  }
}

void WorldMapArea::ApplyLinks() {
  for (const Link& link : kLinks) {
    if (link.area != index) continue;
    WorldMapCell& cell = Cell(link.column, link.row);
    if (link.exit == 1) {
      cell.exit1Area = link.toArea;
      cell.exit1Column = link.toColumn;
      cell.exit1Row = link.toRow;
    } else {
      cell.exit2Area = link.toArea;
      cell.exit2Column = link.toColumn;
      cell.exit2Row = link.toRow;
    }
  }
}

void WorldMapArea::SaveCells(DataFile& save) const {
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const WorldMapCell& cell = Cell(c, r);
      save.WriteU8(static_cast<std::uint8_t>(cell.state.Get()));
      save.WriteU32(cell.highScore.Get());
      save.WriteU32(cell.specialScore.Get());
    }
  }
}

bool WorldMapArea::IsPerfect() const {
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      if (Cell(c, r).specialScore.Get() != kPerfect) return false;
  return true;
}

void WorldMapArea::Tick() {
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) Cell(c, r).panel->Tick();
}

void WorldMapArea::Draw() {
  Sprite whole(0, 480, 640, 0);
  page.Draw(whole, 0, 0);
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) Cell(c, r).panel->Draw();
}

// Any clear kind other than 1 or 2 changes nothing. A cell with two exits needs both goals before
// it is done: from Open, goal 1 gives ClearedExit1 and then goal 2 gives Done, and the same holds
// in the other order.
int ApplyStageResult(WorldMapArea* areas, std::uint8_t* areaOpen, int area, int column, int row, int clearKind) {
  if (clearKind != 1 && clearKind != 2) return WorldMapCell::kNoArea;
  WorldMapCell& cell = areas[area].Cell(column, row);
  const int before = cell.state.Get();
  int after = before;
  if (clearKind == 1 && !cell.HasExit2()) {
    if (before == WorldMapCell::kOpen) after = WorldMapCell::kDone;
  } else if (clearKind == 1) {
    if (before == WorldMapCell::kOpen) after = WorldMapCell::kClearedExit1;
    if (before == WorldMapCell::kClearedExit2) after = WorldMapCell::kDone;
  } else {
    if (before == WorldMapCell::kOpen) after = WorldMapCell::kClearedExit2;
    if (before == WorldMapCell::kClearedExit1) after = WorldMapCell::kDone;
  }
  if (after != before) {
    cell.state.Set(after);
    cell.panel->SetState(after);
  }
  // A second goal in a cell without a second exit opens nothing.
  if (clearKind == 2 && !cell.HasExit2()) return WorldMapCell::kNoArea;
  const int toArea = clearKind == 1 ? cell.exit1Area : cell.exit2Area;
  WorldMapCell& opened = areas[toArea].Cell(clearKind == 1 ? cell.exit1Column : cell.exit2Column,
                                            clearKind == 1 ? cell.exit1Row : cell.exit2Row);
  // The exit's target opens only if it is still locked; an open or cleared target gives kNoArea,
  // so replaying a stage reports no new area.
  if (opened.state.Get() != WorldMapCell::kLocked) return WorldMapCell::kNoArea;
  opened.state.Set(WorldMapCell::kOpen);
  opened.panel->SetState(WorldMapCell::kOpen);
  // Marks the target's area as reachable, so the paging arrows can stop on it.
  areaOpen[toArea] = 1;
  return toArea;
}
