// qdv_write_save: writes a save slot's file as the game writes it (through
// DataFile), for the end-to-end tests.
//
//   qdv_write_save PATH CURSOR [OPEN...]
//
// Cells are given by their stage ids (area x 1000 + column x 10 + row). The
// cursor's cell and every OPEN cell are open (state 1), and so are their
// areas; cell 0000 is open as in a new game. Exit code 0 when the file was
// written, 2 for a cell that the map does not have.
#include <cstdlib>
#include <string>

#include "tests/frontend/SaveFixture.h"

namespace {

bool IsCell(long id) {
  const long area = id / 1000, column = id / 10 % 10, row = id % 10;
  return id >= 0 && area < SaveFields::kAreas && column < SaveFields::ColumnsOf(static_cast<int>(area)) && row < 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  SaveFields fields;
  for (int i = 2; i < argc; ++i) {
    const long id = std::strtol(argv[i], nullptr, 10);
    if (!IsCell(id)) return 2;
    fields.areaOpen[id / 1000] = 1;
    fields.cells[id / 1000][id / 10 % 10][id % 10].state = 1;
  }
  const long cursor = std::strtol(argv[2], nullptr, 10);
  fields.cursor[0] = static_cast<std::uint8_t>(cursor / 1000);
  fields.cursor[1] = static_cast<std::uint8_t>(cursor / 10 % 10);
  fields.cursor[2] = static_cast<std::uint8_t>(cursor % 10);
  return WriteSavePayload(argv[1], SavePayloadBytes(fields)) ? 0 : 1;
}
