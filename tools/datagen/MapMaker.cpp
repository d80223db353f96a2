#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/datagen/Makers.h"
#include "tools/maptool/StageText.h"
#include "tools/maptool/StageWriter.h"

void MakeMap(const AssetLine& line, const std::string& outPath, MakerContext& context) {
  std::string from = line.Param("from");
  if (from.empty()) throw std::runtime_error(line.table + ":" + std::to_string(line.lineNumber) + ": map needs from=");
  std::filesystem::path source = std::filesystem::path(context.sourceRoot) / from;
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + source.string());
  std::stringstream text;
  text << in.rdbuf();
  WriteStage(ParseStageText(text.str(), source.string()), outPath);
}
