/*
 * Builds one stage folder for a map line by reading the description that the line names, applying
 * the line's overrides and writing the map files and time.tim to outPath.
 */
#include "tools/datagen/Makers.h"
#include "tools/maptool/StageSource.h"
#include "tools/maptool/StageWriter.h"

void MakeMap(const AssetLine& line, const std::string& outPath, MakerContext& context) {
  WriteStage(ReadStageSource(line, context.sourceRoot), outPath);
}
