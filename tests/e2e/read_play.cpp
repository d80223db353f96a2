// qdv_read_play: what a played game left behind, read through the game's own
// file code, for the end-to-end playthrough.
//
//   qdv_read_play REPLAY SAVE
//
// Prints "replay <name> <area>-<column>-<row> <input bytes> <score>" and, for
// every cell of area 0, "cell <stage id> <state> <high score>". Exit code 1
// when either file does not read.
#include <cstdio>
#include <string>

#include "engine/DataFile.h"
#include "frontend/ReplayFile.h"

namespace {

constexpr int kAreas = 8;
constexpr int kHeaderBytes = 25 + 4 + 4 + kAreas;  // name, version, total, perfect flags

int ColumnsOf(int area) { return area < 4 ? 3 : 4; }

bool PrintAreaZero(const std::string& path) {
  DataFile save(path, 1);
  if (!save.IsOpen()) return false;
  std::uint8_t byte = 0;
  for (int i = 0; i < kHeaderBytes + 1; ++i)  // and area 0's open flag
    if (save.ReadU8(byte) != 1) return false;
  for (int column = 0; column < ColumnsOf(0); ++column) {
    for (int row = 0; row < 2; ++row) {
      std::uint8_t state = 0;
      std::uint32_t high = 0, special = 0;
      if (save.ReadU8(state) != 1 || save.ReadU32(high) != 4 || save.ReadU32(special) != 4) return false;
      std::printf("cell %04d %d %u\n", column * 10 + row, state, high);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  ReplayFile replay(ReplayFile::kRead);
  if (!replay.Load(argv[1])) return 1;
  std::printf("replay %s %u-%u-%u %u %u\n", replay.playerName.c_str(), replay.area, replay.column, replay.row,
              replay.GetInputs().Size(), replay.score);
  return PrintAreaZero(argv[2]) ? 0 : 1;
}
