#include "tests/world/WholeGame.h"

#include <algorithm>
#include <map>

#include "engine/DataFile.h"
#include "engine/InputManager.h"
#include "engine/TaskManager.h"
#include "engine/headless/HeadlessInput.h"
#include "frontend/Config.h"
#include "tests/support/stage/StageRunner.h"
#include "tests/world/StandInWorld.h"

namespace {

constexpr int kKeyButtons = 8;  // the buttons of config.dat's key table
// Stage id of the opening stage; CheckEnd counts its plays as cell 0.
constexpr int kOpeningStage = 99;

// The slot's cells as the world map reads its save file.
struct SavedSlot {
  // Set only after the magic matched and every area was read.
  bool read = false;
  WorldMapArea areas[WorldMapArea::kAreas];
};

// Leaves read false when slot 0's save will not open, its first string will not read, or that
// string differs from kSaveMagic.
void ReadSlot(SavedSlot& slot) {
  DataFile save;
  std::string magic;
  if (save.Open(WorldMapScene::SavePathOf(0), true) != 0 || save.ReadString(magic) == 0 ||
      magic != WorldMapScene::kSaveMagic)
    return;
  // Two 32-bit values and the per-area mark bytes come before the areas; they are read only to
  // move past them.
  std::uint32_t skipped = 0;
  save.ReadU32(skipped);
  save.ReadU32(skipped);
  std::uint8_t marks[WorldMapArea::kAreas];
  save.ReadBytes(marks, sizeof marks);
  // Each area is preceded by one byte that is read and dropped. Init then reads that area's cells
  // from the same stream, so the reads must stay in this order.
  for (int a = 0; a < WorldMapArea::kAreas; ++a) {
    std::uint8_t open = 0;
    save.ReadU8(open);
    slot.areas[a].Init(a, &save);
  }
  slot.read = true;
}

// The end as the stages played make it: every cell done, its best score
// and special score those of its best play (the opening stage's counts for
// the first cell), the total their sum, an area marked where every cell has
// special score 100.
void CheckEnd(const GameSwitch& game, const SessionEnd& end, std::vector<std::string>& failures) {
  // std::map value-initialises a new pair to 0 and 0, so the first play of a cell simply becomes
  // its best.
  std::map<int, std::pair<std::uint32_t, std::uint32_t>> best;  // cell: score, special
  for (const StagePlay& play : end.plays) {
    // For example, plays of stage 2031 scoring 300 and then 500 keep 500.
    auto& [score, special] = best[play.part.stageId == kOpeningStage ? 0 : play.part.stageId];
    score = std::max(score, play.score);
    special = std::max(special, play.specialScore);
  }
  std::uint64_t sum = 0;
  // Only each cell's best score counts, so a cell played twice adds one score.
  for (const auto& cell : best) sum += cell.second.first;
  if (sum != end.total)
    failures.push_back("the slot's total score is " + std::to_string(end.total) + ", the stages' scores make " +
                       std::to_string(sum));

  // Returns early because everything below reads the title scene.
  if (game.scene != GameSwitch::kTitle || !game.title || game.title->state != TitleScene::kMenu) {
    failures.push_back("the session did not end at the title's menu");
    return;
  }
  const TitleScene& title = *game.title;
  // Index 0 is the slot the messages call slot 1.
  if (title.slotEmpty[0] != 0 || title.slotTotal[0] != end.total)
    failures.push_back("the title shows slot 1 " +
                       (title.slotEmpty[0] != 0 ? std::string("empty") : std::to_string(title.slotTotal[0])) +
                       ", not the total " + std::to_string(end.total));
  SavedSlot slot;
  ReadSlot(slot);
  if (!slot.read) {
    failures.push_back("slot 1's save file does not read");
    return;
  }
  for (int a = 0; a < WorldMapArea::kAreas; ++a) {
    bool perfect = true;
    for (int c = 0; c < WorldMapArea::ColumnsOf(a); ++c) {
      for (int r = 0; r < WorldMapArea::kRows; ++r) {
        // Builds ids that match the stage ids keyed in best, e.g. area 2, column 3, row 1 gives
        // 2031.
        const int id = a * 1000 + c * 10 + r;
        const WorldMapCell& cell = slot.areas[a].Cell(c, r);
        const auto played = best.find(id);
        // The state is checked before the lookup, so an unplayed cell also reports its state.
        if (cell.state.Get() != WorldMapCell::kDone)
          failures.push_back("cell " + std::to_string(id) + " ends in state " + std::to_string(cell.state.Get()) +
                             ", not done");
        if (played == best.end()) {
          failures.push_back("cell " + std::to_string(id) + " was never played");
          perfect = false;
          continue;
        }
        if (cell.highScore.Get() != played->second.first || cell.specialScore.Get() != played->second.second)
          failures.push_back("cell " + std::to_string(id) + " keeps the scores " +
                             std::to_string(cell.highScore.Get()) + " and " + std::to_string(cell.specialScore.Get()) +
                             ", its best play made " + std::to_string(played->second.first) + " and " +
                             std::to_string(played->second.second));
        // An area is perfect only when every cell's best special score is 100; an unplayed cell
        // has already cleared it.
        perfect = perfect && played->second.second == 100;
      }
    }
    if ((title.slotComplete[0][a] != 0) != perfect)
      failures.push_back("area " + std::to_string(a) + (perfect ? " is" : " is not") +
                         " complete, but the title marks it" + (perfect ? " not" : ""));
  }
}

}  // namespace

PlayedGame PlayWholeGame(const std::string& replayFolder, bool draw) {
  PlayedGame played;
  const StandInWorld world;
  StageRunner runner;
  world.WriteInto(runner.folder);
  runner.folder.MakeFolder("SaveData");
  Config config;
  config.SetDefaults();
  // The pad uses the same default key table that PressKeys uses below, so held pad buttons come
  // back as keys.
  gInputManager->SetupPad(config.keys.Data(), config.threshold, config.threshold, kKeyButtons);
  // The handle stays live so that CheckEnd can read the scene, and the task is marked dead only
  // after that.
  const Handle<GameSwitch> game = gTaskManager->Add(new GameSwitch);
  GameSession session(
      *game, replayFolder,
      [&config](PadFrame held) {
        // Each frame's held buttons are pressed on the current headless keyboard through the
        // config's key table.
        PressKeys(held, config.keys.Data(), kKeyButtons, HeadlessInputDevices::Current()->keys);
      },
      [&runner, draw] { runner.Frame(draw); });
  const std::string scriptName = std::string("tests/replays/") + kGameSession + ".keys";
  bool completed = false;
  // On a throw, completed stays false: the message becomes a failure and CheckEnd is skipped.
  try {
    const std::string script = ReadWholeFile(replayFolder + "/" + kGameSession + ".keys");
    session.Play(ReadSessionScript(script, scriptName), scriptName);
    completed = true;
  } catch (const std::exception& e) {
    played.failures.push_back(e.what());
  }
  // Copied even after a throw, so the plays made before it are still compared with their replays.
  played.end = session.end;
  for (const StagePlay& play : played.end.plays)
    for (const std::string& difference : PartDifferences(play, replayFolder)) played.failures.push_back(difference);
  if (completed) CheckEnd(*game, played.end, played.failures);
  game->dead = 1;
  return played;
}
