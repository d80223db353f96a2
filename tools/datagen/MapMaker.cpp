#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/datagen/Makers.h"
#include "tools/maptool/StageText.h"
#include "tools/maptool/StageWriter.h"

namespace {

// The line's scene=, music= and drop= over what the description says.
void ApplyOverrides(const AssetLine& line, StageDescription& stage) {
  const int scene = line.IntParam("scene", -1);
  const int music = line.IntParam("music", -1);
  const int drop = line.IntParam("drop", -1);
  for (MapDescription& map : stage.maps) {
    if (scene >= 0) map.scene = static_cast<std::uint8_t>(scene);
    if (music >= 0) map.music = static_cast<std::uint8_t>(music);
    for (MapCell& cell : map.cells) {
      if (cell.object == drop) cell.object = 0;
    }
  }
}

}  // namespace

void MakeMap(const AssetLine& line, const std::string& outPath, MakerContext& context) {
  std::string from = line.Param("from");
  if (from.empty()) throw std::runtime_error(line.table + ":" + std::to_string(line.lineNumber) + ": map needs from=");
  std::filesystem::path source = std::filesystem::path(context.sourceRoot) / from;
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + source.string());
  std::stringstream text;
  text << in.rdbuf();
  StageDescription stage = ParseStageText(text.str(), source.string());
  ApplyOverrides(line, stage);
  WriteStage(stage, outPath);
}
