/*
 * Reads the stage description named by a map line's from= parameter, relative to the source root,
 * and parses it. The line's scene, music and drop parameters are then applied to every map of the
 * parsed stage.
 */
#include "tools/maptool/StageSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

StageDescription ReadStageSource(const AssetLine& line, const std::string& sourceRoot) {
  const std::string from = line.Param("from");
  if (from.empty()) throw std::runtime_error(line.table + ":" + std::to_string(line.lineNumber) + ": map needs from=");
  const std::filesystem::path source = std::filesystem::path(sourceRoot) / from;
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + source.string());
  std::stringstream text;
  text << in.rdbuf();
  StageDescription stage = ParseStageText(text.str(), source.string());
  // -1 stands for an absent parameter, so only values of 0 or more replace the description's.
  const int scene = line.IntParam("scene", -1);
  const int music = line.IntParam("music", -1);
  const int drop = line.IntParam("drop", -1);
  for (MapDescription& map : stage.maps) {
    if (scene >= 0) map.scene = static_cast<std::uint8_t>(scene);
    if (music >= 0) map.music = static_cast<std::uint8_t>(music);
    for (MapCell& cell : map.cells) {
      // When drop is absent it stays -1, which no 8-bit object code equals, so no cell is cleared;
      // otherwise matching objects become 0.
      if (cell.object == drop) cell.object = 0;
    }
  }
  return stage;
}
