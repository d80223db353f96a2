// Any bytes after the save file's head string, as a slot's payload in a
// valid container, loaded by the world map on a headless engine: what loads
// names only cells and states that exist. (Another head string starts a new
// game, which reads nothing more.)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/InputManager.h"
#include "engine/PathRules.h"
#include "engine/QdvContainer.h"
#include "engine/headless/HeadlessEngine.h"
#include "frontend/WorldMapScene.h"

namespace {

namespace fs = std::filesystem;

// The game's folder, a temporary one removed when the process ends. The
// engine reaches it as its base folder and the save is written by its full
// path, so the working folder stays the one libFuzzer was started in, where
// a relative corpus path points.
struct TemporaryFolder {
  fs::path path = fs::temp_directory_path() / ("qdv_save_file_" + std::to_string(getpid()));
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

const fs::path& GameFolder() {
  static const TemporaryFolder folder;
  return folder.path;
}

// The game's folder filled with every picture of the game's asset tables (a
// headless device reads no picture, so any bytes do) and the engine on it,
// with the live pad.
HeadlessEngine& Engine() {
  static std::unique_ptr<HeadlessEngine> engine = [] {
    const fs::path& folder = GameFolder();
    for (const char* table : {"engine", "stage", "frontend"}) {
      std::ifstream lines(std::string(QDV_SOURCE_DIR) + "/" + table + "/assets.txt");
      std::string line;
      while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind, path;
        if (!(words >> kind >> path) || (kind != "image" && kind != "glyphs")) continue;
        std::replace(path.begin(), path.end(), '\\', '/');
        fs::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << "not a picture";
      }
    }
    fs::create_directories(folder / "SaveData");
    SetBaseDirectory(folder.string() + "/");
    auto made = std::make_unique<HeadlessEngine>();
    const std::uint8_t keys[] = {0, 200, 0, 208, 0, 203, 0, 205, 0, 44, 0, 45, 0, 42, 0, 157};
    gInputManager->SetupPad(keys, 500, 500, 8);
    return made;
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine();
  std::vector<std::uint8_t> payload(WorldMapScene::kSaveMagic,
                                    WorldMapScene::kSaveMagic + std::strlen(WorldMapScene::kSaveMagic) + 1);
  payload.insert(payload.end(), data, data + size);
  const std::vector<std::uint8_t> file = EncodeQdvContainer(payload.data(), payload.size());
  std::FILE* out = std::fopen((GameFolder() / "SaveData" / "SaveFile1.sv").c_str(), "wb");
  if (out == nullptr) std::abort();
  std::fwrite(file.data(), 1, file.size(), out);
  std::fclose(out);

  WorldMapScene map;
  map.Start(0);
  if (map.openingPending != 0 || !WorldMapArea::IsCell(map.area, map.column, map.row)) std::abort();
  for (int a = 0; a < WorldMapArea::kAreas; ++a) {
    if (map.areaOpen[a] > 1) std::abort();
    for (int c = 0; c < map.areas[a].columns; ++c)
      for (int r = 0; r < WorldMapArea::kRows; ++r)
        if (static_cast<unsigned>(map.areas[a].Cell(c, r).state.Get()) > WorldMapCell::kDone) std::abort();
  }
  return 0;
}
