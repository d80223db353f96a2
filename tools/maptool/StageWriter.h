#pragma once
// Writes a described stage in the game's formats: one "QDVM" map file per
// map and "time.tim".
#include <cstdint>
#include <string>
#include <vector>

#include "tools/maptool/StageText.h"

// "QDVM", u16 width, u16 height, scene kind, music code, then a block code
// and an object code per cell from the top row down (little-endian).
std::vector<std::uint8_t> EncodeMap(const MapDescription& map);
// The limit and ';' followed by CR LF: the game never reads a text file's
// last byte, so the number must not end the file.
std::string EncodeTime(int seconds);
// Writes "<name>.dat" for every map and "time.tim" when the stage has a time
// into folder (made when missing). Throws std::runtime_error on failure.
void WriteStage(const StageDescription& stage, const std::string& folder);
