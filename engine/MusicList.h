#pragma once
// The music list "Music\MusicDataList.mdl": records of a quoted file name
// (relative to the Music folder), ',', the loop start in milliseconds, ',',
// the loop end in milliseconds, ';', with any other bytes and // and /* */
// comments between them. The last record needs a byte after its ';'.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct MusicLoopPoints {
  std::uint32_t startMs = 0;
  std::uint32_t endMs = 0;
};

// Keyed by "Music\" + name. A later record of a name replaces an earlier one.
using MusicLoopTable = std::map<std::string, MusicLoopPoints>;

// Adds the records of a list text to table, up to the first record whose
// name or numbers do not end at their delimiter. Names that could reach
// outside the Music folder ("..", a drive) are skipped.
void ParseMusicList(const void* text, std::size_t size, MusicLoopTable& table);

// A loop point in bytes: ms * bytesPerSecond / 1000, rounded down to a
// multiple of 16 (whole sample frames for 16-bit mono and stereo).
std::uint32_t LoopPointBytes(std::uint32_t ms, std::uint32_t bytesPerSecond);
