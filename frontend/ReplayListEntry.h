#pragma once
// One row of the title's replay list: a replay file's player name, date,
// stage, score and special score as the list shows and sorts them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"

class ReplayFile;

class ReplayListEntry {
 public:
  // The sort keys, all ascending: texts by unsigned bytes (a prefix first),
  // numbers as unsigned 32-bit values.
  enum Key { kName, kDate, kStage, kScore, kSpecial };
  static constexpr int kKeys = 5;
  static constexpr std::size_t kNameBytes = 10;

  // From a loaded replay. The name is blank-padded to kNameBytes bytes; a
  // longer one (only a foreign file has it) is cut to kNameBytes, never
  // inside a double-byte character.
  ReplayListEntry(const std::string& path, const ReplayFile& replay);

  // name, date, stage, the score in 8 places, the special score in 2 digits.
  std::string Line() const;
  bool Before(const ReplayListEntry& other, int key) const;

  std::string path;
  std::string name;
  std::string date;
  std::string stage;
  std::uint32_t score;
  std::uint32_t special;
};

using ReplayRows = std::vector<Handle<ReplayListEntry>>;

// The rows of the paths that load as replays, in the paths' order; the
// others are left out.
ReplayRows LoadReplayRows(const std::vector<std::string>& paths);
// Rows with equal keys come in no set order.
void SortReplayRows(ReplayRows& rows, int key);
