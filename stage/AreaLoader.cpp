// GameState::LoadArea: builds the maps of a stage from the files of its
// folder, in the order of their paths.
#include "engine/FileReader.h"
#include "engine/FolderListing.h"
#include "engine/MusicManager.h"
#include "engine/TaskManager.h"
#include "engine/TextTokens.h"
#include "stage/ActorFactory.h"
#include "stage/BlockFactory.h"
#include "stage/BoltBlock.h"
#include "stage/GameState.h"
#include "stage/MapFile.h"

namespace {

// The player start is also high nibble 1, low nibble 0, so it falls outside the pipe exit range.
constexpr std::uint8_t kPlayerStart = 16;
constexpr std::uint8_t kStar = 112;

// Scene kind to background kind and variant; kind 97 runs by itself.
void CreateBackground(AreaMap& map, std::uint8_t sceneKind, const Handle<Camera>& camera) {
  struct Scene {
    std::uint8_t sceneKind;
    int kind;
    int variant;
  };
  // Codes 96 and 97 share background kind 7, but only 97 gets its own step. A code missing from
  // the table creates no background, yet the camera is still attached.
  static const Scene scenes[] = {{0, 0, 0},  {16, 1, 0}, {17, 12, 0}, {32, 3, 0}, {33, 4, 0}, {48, 2, 0}, {64, 5, 0},
                                 {65, 5, 1}, {80, 6, 0}, {81, 6, 1},  {82, 6, 2}, {96, 7, 0}, {97, 7, 0}, {112, 8, 0}};
  for (const Scene& scene : scenes) {
    if (scene.sceneKind != sceneKind) continue;
    map.background.Create(scene.kind, scene.variant);
    // Kind 97 returns here, before AttachCamera, so its background never follows the camera.
    if (sceneKind == 97) {
      map.background.step = 10;
      return;
    }
    break;
  }
  map.background.AttachCamera(camera);
}

// Codes not listed give null, and such a map keeps no music path and preloads nothing.
const char* MusicPath(std::uint8_t code) {
  switch (code) {
    case 0: return "Music\\qdvTitle.ogg";
    case 1: return "Music\\qdvMap.ogg";
    case 2: return "Music\\qdvBoss.ogg";
    case 3: return "Music\\qdvDuskel.ogg";
    case 4: return "Music\\qdvConverse.ogg";
    case 16: return "Music\\qdvForest.ogg";
    case 32: return "Music\\qdvLake.ogg";
    case 48: return "Music\\qdvSky.ogg";
    case 64: return "Music\\qdvVillage.ogg";
    case 80: return "Music\\qdvCrimor.ogg";
    case 96: return "Music\\qdvBlossard.ogg";
    case 112: return "Music\\qdvEvrem.ogg";
    case 128: return "Music\\qdvRifta.ogg";
    case 144: return "Music\\qdvGourdle.ogg";
    default: return nullptr;
  }
}

}  // namespace

std::string GameState::StageFolder(int stageId) { return "Data\\Area\\Area" + FormatZeroPadded(stageId, 4); }

AreaLoadResult GameState::LoadArea(int stageId) {
  // The star and score counters restart because the cell loop below counts stars afresh.
  starsCollected = 0;
  starsInStage = 0;
  score = 0;
  specialScore = 0;
  // The old camera is marked dead before the handle is replaced, so two cameras never run as the
  // live one.
  if (camera) camera->dead = 1;  // the previous load's camera leaves the main list
  camera = gTaskManager->Add(new Camera);

  NameSet paths;
  ListFolder(StageFolder(stageId), paths);
  // The old maps go before anything is counted for the new ones.
  areas.Release();
  gBoltCount = 0;
  // There is one slot per listed path. Files skipped below leave default maps of width 0 past
  // mapCount.
  areas = ArrayHandle<AreaMap>(new AreaMap[paths.size()], static_cast<std::uint32_t>(paths.size()));

  int mapCount = 0;
  bool playerPlaced = false;
  for (const std::string& path : paths) {
    FileReader reader;
    // A nonzero Open result means failure, and the path is skipped before any map index is used.
    if (reader.Open(path) != 0) continue;
    const ByteBuffer bytes = reader.GetData();
    MapFileView file;
    if (!ReadMapFile(bytes.Data(), bytes.Size(), file)) continue;

    // An index is taken only after the file parses, so the maps are packed. With three files and
    // the second bad, the maps are 0 and 1.
    const int index = mapCount++;
    AreaMap& map = areas[static_cast<std::uint32_t>(index)];
    CreateBackground(map, file.sceneKind, camera);
    if (const char* music = MusicPath(file.musicCode)) {
      map.musicPath = music;
      gMusicManager->Preload(map.musicPath);
    }
    map.SetSize(file.width, file.height);
    // Cells in file order: the top row first.
    for (int row = file.height - 1; row >= 0; --row) {
      for (int column = 0; column < file.width; ++column) {
        const std::uint8_t blockCode = file.BlockCode(column, row);
        if (Block* block = CreateBlock(blockCode)) {
          block->column = column;
          block->row = row;
          block->code = blockCode;
          map.Cell(column, row)->Reset(block);
        }
        const std::uint8_t objectCode = file.ObjectCode(column, row);
        // The code is split into nibbles. For example, 0x4C gives high 4 and low 12.
        const int high = objectCode >> 4;
        const int low = objectCode & 15;
        if (objectCode == kPlayerStart) {
          player.SetPosition(static_cast<float>(column), static_cast<float>(row));
          // A later start cell overwrites an earlier one, so the last start in path and file order
          // wins.
          currentArea = restartArea = index;
          restartX = static_cast<unsigned int>(column);
          restartY = static_cast<unsigned int>(row);
          playerPlaced = true;
        } else if (low >= 8 && high >= 4 && high <= 7) {
          // Low 8–15 with high 4–7 picks a slot from (low & 3) and the high nibble. 0x4C goes to
          // slot 0 × 4 + 1 = 1, and 0x7B goes to slot 3 × 4 + 4 = 16.
          PipeExit& exit = pipeExits[(low & 3) * 4 + (high - 3)];
          exit.area = index;
          exit.column = column;
          exit.row = row;
          // Low 12–15 exit upward, while 8–11 do not.
          exit.exitUp = low >= 12 ? 1 : 0;
        } else if (objectCode == kStar) {
          starsInStage += 1;
        }
        // Every cell is offered to the factory, including start and pipe cells, and codes without
        // a class get null.
        if (Actor* actor = CreateActor(objectCode)) {
          map.actors.push_back(Handle<Actor>(actor));
          // Its own handle before its place, which may append other actors.
          actor->self.Assign(map.actors.back());
          actor->areaMap = &map;
          actor->player = &player;
          actor->SetPosition(column, row);
        }
      }
    }
  }

  // These flags are cleared after every load, whether or not it succeeds.
  deathFlag = 0;
  deathKind = 0;
  goalFlag = 0;
  otherGoalFlag = 0;
  leave = 0;
  warpRequest = 0;
  // No map at all is reported ahead of a missing player start.
  if (mapCount == 0) return AreaLoadResult::kNoMap;
  return playerPlaced ? AreaLoadResult::kLoaded : AreaLoadResult::kNoPlayerStart;
}
