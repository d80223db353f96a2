#pragma once
// The stand-in world as the data generator makes it from the asset tables of
// the source tree: every "map" line (a stage folder Data\Area\AreaNNNN) read
// through the map tool's code, and every "text" line (the event scripts,
// CP932 with CR LF as the game reads them).
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/maptool/AssetTable.h"
#include "tools/maptool/StageText.h"

struct StandInStage {
  int id = -1;  // -1: the line names no AreaNNNN folder
  AssetLine line;
  StageDescription description;
  std::string error;  // why the description did not read, or empty
};

class StandInWorld {
 public:
  // Reads the tables; throws std::runtime_error when a table does not read.
  StandInWorld();

  // The stage of an id, or nullptr.
  const StandInStage* Find(int stageId) const;
  // Writes every stage folder that read and every event script into a base
  // folder (as the data archives hold them); throws when a script does not
  // convert.
  void WriteInto(const TempFolder& folder) const;

  std::vector<StandInStage> stages;  // in table order
  std::vector<AssetLine> texts;
};

// The id of a stage folder path "Data\Area\AreaNNNN", or -1.
int StageIdOfPath(const std::string& path);
