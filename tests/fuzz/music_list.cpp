// The music list: any text gives records whose names stay in the Music
// folder.
#include <cstdlib>

#include "engine/MusicList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MusicLoopTable table;
  ParseMusicList(data, size, table);
  for (const auto& record : table) {
    if (record.first.compare(0, 6, "Music\\") != 0 || record.first.find("..") != std::string::npos) std::abort();
    LoopPointBytes(record.second.startMs, 176400);
    LoopPointBytes(record.second.endMs, 176400);
  }
  return 0;
}
