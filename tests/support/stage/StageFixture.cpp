/*
 * Builds the stage test fixtures. BuildGrid turns rows of symbols into a one-area map of simple
 * blocks. WriteAssets fills a folder with stub sound and PNG files listed in asset tables.
 * EngineStage runs a headless engine with a fresh GameState, a camera task and a TileDrawer task,
 * so each DrawFrame draws the tiles. Place puts factory-made blocks into cells of the current
 * area.
 */
#include "tests/support/stage/StageFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bosses/ActorKinds.h"
#include "engine/Task.h"
#include "engine/headless/HeadlessAudio.h"
#include "stage/ActorFactory.h"
#include "stage/BlockFactory.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WaveBytes.h"

namespace {

// Any symbol not listed, such as a space, gives null and leaves the cell empty.
Block* BlockFor(char symbol) {
  Block* block = nullptr;
  switch (symbol) {
    case '#': block = new SolidBlock; break;
    case '-': block = new OneWayBlock; break;
    case '=':
      block = new OneWayBlock;
      block->landingKind = 2;
      break;
    case 'i':
      block = new SolidBlock;
      block->landingKind = 2;
      break;
    case '^':
      block = new SolidBlock;
      block->dangerSides = kDangerTop;
      break;
    case '>':
      block = new SolidBlock;
      block->dangerSides = kDangerLeft;
      break;
    case 'p': block = new ProbeBlock; break;
    case '~': block = new DecorBlock; break;
    default: break;
  }
  return block;
}

// A task that draws the stage's tiles in the main list's draw pass.
class TileDrawer : public Task {
 public:
  TileDrawer() : Task(1, 1) {}
  void Draw() override { gGameState->DrawTiles(); }
};

}  // namespace

void WriteAssets(TempFolder& folder, const std::string& table) {
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind, path, size;
    if (!(words >> kind >> path)) continue;
    // Every sound gets the same default wave. Only image and glyphs lines go on to need a size
    // word.
    if (kind == "sound") folder.Write(path, MakeWave(WaveShape{}));
    if ((kind != "image" && kind != "glyphs") || !(words >> size)) continue;
    // The size word starts with "size=", five characters, so "size=64x32" gives width 64 and
    // height 32.
    const size_t x = size.find('x');  // size=WxH
    const auto width = static_cast<std::uint32_t>(std::stoi(size.substr(5, x - 5)));
    const auto height = static_cast<std::uint32_t>(std::stoi(size.substr(x + 1)));
    folder.Write(path, PngHeader(width, height));
  }
}

void WriteGameAssets(TempFolder& folder) {
  for (const char* table : kAssetTables) WriteAssets(folder, SourceText(table));
}

void BuildGrid(GameState& state, const std::vector<std::string>& rows) {
  // Replaces all areas with a single one and makes it current.
  state.areas = ArrayHandle<AreaMap>(new AreaMap[1], 1);
  state.currentArea = 0;
  AreaMap& map = state.areas[0];
  const int height = static_cast<int>(rows.size());
  const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
  map.SetSize(width, height);
  for (int k = 0; k < height; ++k) {
    // The first string is the top row: with three rows, k = 0 fills row 2, so rows count upward.
    const int row = height - 1 - k;
    for (int column = 0; column < width; ++column) {
      if (Block* block = BlockFor(rows[static_cast<size_t>(k)][static_cast<size_t>(column)])) {
        block->column = column;
        block->row = row;
        map.Cell(column, row)->Reset(block);
      }
    }
  }
}

Block* CellBlock(GameState& state, int column, int row) { return state.CurrentArea()->BlockAt(column, row); }

ProbeBlock* ProbeAt(GameState& state, int column, int row) {
  return dynamic_cast<ProbeBlock*>(CellBlock(state, column, row));
}

std::string SourceText(const std::string& relative) {
  std::ifstream in(std::string(QDV_SOURCE_DIR) + "/" + relative, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Actor kinds are registered and the assets written before the engine is built. The state then
// comes after the engine, and EmptyMap adds the camera to the task manager.
EngineStage::EngineStage() {
  RegisterActorKinds(gActorFactory);
  WriteGameAssets(folder);
  engine = std::make_unique<HeadlessEngine>();
  state = std::make_unique<GameState>();
  EmptyMap(20, 15);
  gTaskManager->Add(new TileDrawer);
}

EngineStage::~EngineStage() {
  // The state goes before the engine it was made under.
  state.reset();
  engine.reset();
}

void EngineStage::EmptyMap(int width, int height) {
  state->areas = ArrayHandle<AreaMap>(new AreaMap[1], 1);
  state->currentArea = 0;
  state->areas[0].SetSize(width, height);
  // The camera survives later EmptyMap calls; only the map is replaced.
  if (!state->camera) state->camera = gTaskManager->Add(new Camera);
}

Block* EngineStage::Place(std::uint8_t code, int column, int row) {
  Block* block = CreateBlock(code);
  // Codes the factory makes nothing for return null and leave the cell untouched.
  if (block == nullptr) return nullptr;
  block->column = column;
  block->row = row;
  block->code = code;
  state->CurrentArea()->Cell(column, row)->Reset(block);
  return block;
}

void EngineStage::UpdateTiles(int times) {
  for (int i = 0; i < times; ++i) state->UpdateTiles();
}

const std::vector<DrawCall>& EngineStage::DrawFrame() {
  engine->Draw();
  return engine->Device().Draws();
}

int EngineStage::Plays(const std::string& path) const {
  // Counts the lines of the current audio device's log matched for "play <path> ".
  return static_cast<int>(HeadlessAudioDevice::Current()->Log().Lines("play " + path + " ").size());
}
