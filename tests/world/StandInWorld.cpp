#include "tests/world/StandInWorld.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/stage/StageFixture.h"
#include "tools/datagen/Cp932Text.h"
#include "tools/maptool/StageSource.h"
#include "tools/maptool/StageWriter.h"

namespace {

const char kAreaPrefix[] = "Data\\Area\\Area";

std::string SourceRoot() { return QDV_SOURCE_DIR; }

}  // namespace

int StageIdOfPath(const std::string& path) {
  const std::string prefix = kAreaPrefix;
  // Exactly four characters must follow the prefix: Data\Area\Area0500 gives 500, while Area500 or
  // Area05000 give -1.
  if (path.size() != prefix.size() + 4 || path.compare(0, prefix.size(), prefix) != 0) return -1;
  const std::string digits = path.substr(prefix.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(digits);
}

StandInWorld::StandInWorld() {
  for (const char* table : kAssetTables) {
    for (const AssetLine& line : ReadAssetTable((std::filesystem::path(SourceRoot()) / table).string())) {
      // A text line is kept for WriteInto; any kind other than text or map is skipped.
      if (line.kind == "text") texts.push_back(line);
      if (line.kind != "map") continue;
      StandInStage stage;
      stage.id = StageIdOfPath(line.path);
      stage.line = line;
      try {
        // A stage whose source does not read is still pushed with its error, so Find still returns
        // it and the lint can report why.
        stage.description = ReadStageSource(line, SourceRoot());
      } catch (const std::exception& e) {
        stage.error = e.what();
      }
      stages.push_back(stage);
    }
  }
}

const StandInStage* StandInWorld::Find(int stageId) const {
  for (const StandInStage& stage : stages)
    if (stage.id == stageId) return &stage;
  return nullptr;
}

void StandInWorld::WriteInto(const TempFolder& folder) const {
  for (const StandInStage& stage : stages)
    if (stage.id >= 0 && stage.error.empty()) WriteStage(stage.description, folder / stage.line.path);
  for (const AssetLine& text : texts) {
    std::ifstream in(std::filesystem::path(SourceRoot()) / text.Param("from"), std::ios::binary);
    if (!in) throw std::runtime_error(text.table + ":" + std::to_string(text.lineNumber) + ": cannot read its source");
    std::stringstream source;
    source << in.rdbuf();
    folder.Write(text.path, Cp932WithCrLf(source.str()));
  }
}
