// The data lint of the stand-in world: every world-map cell and the opening
// stage has one stage folder line in the asset tables, and its course keeps
// the rules every stage follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "frontend/WorldMapArea.h"
#include "stage/GameState.h"
#include "tests/support/stage/StageFixture.h"
#include "tests/world/StandInWorld.h"

namespace {

constexpr int kOpeningStage = 99;
constexpr std::uint8_t kPlayerStart = 16;
constexpr std::uint8_t kGoal = 48;
constexpr std::uint8_t kSecondGoal = 64;
constexpr std::uint8_t kBossMusic = 2;
// The object codes of the bosses in the actor factory's table (232 is
// Pyrell's arena, which makes her).
const std::set<std::uint8_t> kBosses = {136, 137, 140, 152, 153, 154, 169, 170, 185, 186,
                                        201, 202, 217, 218, 232, 233, 248, 249, 216};

struct AreaLook {
  std::set<std::uint8_t> scenes;
  std::uint8_t music;
};
// Indexed by id / 1000, the stage's area: the scene kinds its maps may use, and the music of every
// map that is not in a boss course.
const AreaLook kAreas[WorldMapArea::kAreas] = {
    {{0}, 16},    {{16}, 32}, {{48}, 48}, {{32}, 64}, {{64, 65}, 80}, {{33, 17}, 96}, {{80, 81, 82, 96, 97}, 112},
    {{112}, 128},
};

int Count(const StageDescription& stage, std::uint8_t object) {
  int count = 0;
  for (const MapDescription& map : stage.maps)
    for (const MapCell& cell : map.cells) count += cell.object == object;
  return count;
}

bool HasBoss(const StageDescription& stage) {
  for (const MapDescription& map : stage.maps)
    for (const MapCell& cell : map.cells)
      if (kBosses.count(cell.object) != 0) return true;
  return false;
}

// The cells as the world map links them: stage id and whether it has exit 2.
std::vector<std::pair<int, bool>> WorldMapCells() {
  std::vector<std::pair<int, bool>> cells;
  for (int area = 0; area < WorldMapArea::kAreas; ++area) {
    WorldMapArea page;
    page.Init(area, nullptr);
    for (int column = 0; column < page.columns; ++column)
      for (int row = 0; row < page.rows; ++row)
        cells.emplace_back(area * 1000 + column * 10 + row, page.Cell(column, row).HasExit2());
  }
  return cells;
}

TEST(StandInWorld, EveryCellAndTheOpeningStageHasACourseThatKeepsTheRules) {
  EngineStage engine;
  const StandInWorld world;
  world.WriteInto(engine.folder);
  std::vector<std::pair<int, bool>> cells = WorldMapCells();
  // The 56 world-map cells are counted before the opening stage is added, and stage 99 is checked
  // as a cell without exit 2.
  ASSERT_EQ(cells.size(), 56u);
  cells.emplace_back(kOpeningStage, false);
  for (const auto& [id, exit2] : cells) {
    SCOPED_TRACE("stage " + std::to_string(id));
    int lines = 0;
    // Counted across every table, so a stage listed twice fails here, where Find alone would
    // return the first.
    for (const StandInStage& stage : world.stages) lines += stage.id == id;
    ASSERT_EQ(lines, 1) << "one map line Data\\Area\\Area" << id << " across the asset tables";
    const StandInStage& stage = *world.Find(id);
    ASSERT_EQ(stage.error, "");
    const StageDescription& course = stage.description;
    // The folder written by WriteInto must load through the game's own loader, not only parse
    // through the map tool.
    EXPECT_EQ(engine.state->LoadArea(id), AreaLoadResult::kLoaded);
    EXPECT_TRUE(course.hasTime && course.time > 0) << "a time limit";
    EXPECT_EQ(Count(course, kPlayerStart), 1) << "one player start";
    const bool boss = HasBoss(course);
    // Boss and bosses folder must agree both ways: a boss course outside bosses and a course
    // without a boss inside it both fail.
    EXPECT_EQ(std::filesystem::path(stage.line.table).parent_path().filename() == "bosses", boss)
        << stage.line.table << ": a course with a boss is an arena, listed in bosses/assets.txt";
    // A boss may take the goal's place only on a cell without exit 2; a boss course on an exit-2
    // cell still needs figure 48 as well as 64.
    EXPECT_TRUE(Count(course, kGoal) > 0 || (boss && !exit2)) << "goal figure 48 (or a boss on a cell without exit 2)";
    EXPECT_EQ(Count(course, kSecondGoal) > 0, exit2) << "figure 64 exactly where the cell has exit 2";
    const AreaLook& look = kAreas[id / 1000];
    for (const MapDescription& map : course.maps) {
      EXPECT_EQ(look.scenes.count(map.scene), 1u) << "map " << map.name << " scene kind " << int{map.scene};
      // Every map of a boss course plays kBossMusic, whatever its area's music.
      EXPECT_EQ(map.music, boss ? kBossMusic : look.music) << "map " << map.name;
    }
  }
  for (const StandInStage& stage : world.stages) {
    // The reverse check: every map line in the tables must be a world-map cell or the opening
    // stage, so a line with id -1 always fails here.
    const bool known = stage.id == kOpeningStage || std::any_of(cells.begin(), cells.end(), [&](const auto& cell) {
                         return cell.first == stage.id;
                       });
    EXPECT_TRUE(known) << stage.line.table << ":" << stage.line.lineNumber << " " << stage.line.path
                       << " is no world-map cell's stage";
  }
}

}  // namespace
