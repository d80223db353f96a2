#pragma once
// A stage as an asset table's "map" line makes it:
//   map Data\Area\AreaNNNN from=stage/stages/x.txt [scene=N] [music=N] [drop=N]
// the description that from= names (relative to the source root), with the
// line's scene kind and music code over every map's and the object code drop
// taken out of every cell, so that several stages can share one course.
#include <string>

#include "tools/maptool/AssetTable.h"
#include "tools/maptool/StageText.h"

// Throws std::runtime_error naming the table line or the file on failure.
StageDescription ReadStageSource(const AssetLine& line, const std::string& sourceRoot);
