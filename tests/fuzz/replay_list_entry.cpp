// Any bytes as the rest of a replay after its head string (the player name
// first), in a valid container, made into a row of the title's replay list.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "frontend/ReplayListEntry.h"
#include "tests/fuzz/ContainerFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> payload = {'Q', 'D', 'V', 'R', 'e', 'p', 'l', 'a', 'y', 0};
  payload.insert(payload.end(), data, data + size);
  const std::string path = WriteContainerFile("replay_list_entry", payload.data(), payload.size());
  const ReplayRows rows = LoadReplayRows({path});
  if (rows.size() != 1 || rows[0]->name.size() != ReplayListEntry::kNameBytes) std::abort();
  // The line is bounded whatever the file holds: name, date, stage and
  // numbers of at most ten digits each.
  if (rows[0]->Line().size() > 100) std::abort();
  ReplayRows sorted = rows;
  for (int key = 0; key < ReplayListEntry::kKeys; ++key) SortReplayRows(sorted, key);
  std::remove(path.c_str());
  return 0;
}
