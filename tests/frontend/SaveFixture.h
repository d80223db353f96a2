#pragma once
// Save-file payloads built field by field from the format, for the tests
// and for the end-to-end tests' save writer: what the world map must write
// and can read.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DataFile.h"
#include "tests/frontend/ReplayFixture.h"

struct SaveFields {
  struct Cell {
    std::uint8_t state = 0;
    std::uint32_t high = 0;
    std::uint32_t special = 0;
  };
  static constexpr int kAreas = 8;
  static int ColumnsOf(int area) { return area < 4 ? 3 : 4; }

  std::uint32_t total = 0;
  std::uint8_t areaOpen[kAreas] = {1, 0, 0, 0, 0, 0, 0, 0};
  Cell cells[kAreas][4][2] = {};  // [area][column][row]
  std::uint8_t cursor[3] = {0, 0, 0};

  SaveFields() { cells[0][0][0].state = 1; }  // a new game
};

inline std::vector<std::uint8_t> SavePayloadBytes(const SaveFields& f) {
  std::vector<std::uint8_t> out;
  AppendText(out, std::string("QuillendorbavantSaveFile\0", 25));
  AppendLe(out, 1, 4);
  AppendLe(out, f.total, 4);
  for (int a = 0; a < SaveFields::kAreas; ++a) {
    bool perfect = true;
    for (int c = 0; c < SaveFields::ColumnsOf(a); ++c)
      for (int r = 0; r < 2; ++r) perfect = perfect && f.cells[a][c][r].special == 100;
    out.push_back(perfect ? 1 : 0);
  }
  for (int a = 0; a < SaveFields::kAreas; ++a) {
    out.push_back(f.areaOpen[a]);
    for (int c = 0; c < SaveFields::ColumnsOf(a); ++c) {
      for (int r = 0; r < 2; ++r) {
        out.push_back(f.cells[a][c][r].state);
        AppendLe(out, f.cells[a][c][r].high, 4);
        AppendLe(out, f.cells[a][c][r].special, 4);
      }
    }
  }
  out.insert(out.end(), f.cursor, f.cursor + 3);
  return out;
}

// Writes a payload as the game writes its files (DataFile); true when it is
// on disk.
inline bool WriteSavePayload(const std::string& path, const std::vector<std::uint8_t>& payload) {
  DataFile file(path, 0);
  file.WriteBytes(payload.data(), static_cast<std::uint32_t>(payload.size()));
  return file.Commit();
}
