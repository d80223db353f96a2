// qdv_write_replay: writes one replay file as the game's replay save screen
// does (through ReplayFile), for the end-to-end tests and benchmarks.
//
//   qdv_write_replay PATH NAME YEAR MONTH DAY SCORE SPECIAL AREA COLUMN ROW FRAMES
//
// FRAMES frames of recorded input follow the head. Exit code 0 when the file
// was written.
#include <cstdlib>
#include <string>

#include "tests/frontend/ReplayFixture.h"

int main(int argc, char** argv) {
  if (argc != 12) return 2;
  auto number = [argv](int i) { return static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)); };
  ReplayFields fields = {argv[2],
                         static_cast<std::uint16_t>(number(3)),
                         static_cast<std::uint8_t>(number(4)),
                         static_cast<std::uint8_t>(number(5)),
                         number(6),
                         number(7),
                         number(8),
                         number(9),
                         number(10),
                         std::string(2 * number(11), '\x10')};
  return SaveReplay(argv[1], fields) ? 0 : 1;
}
