/*
 * Writes a parsed stage into a folder. Each map is encoded into bytes and written as "<name>.dat",
 * then time.tim is written when the stage has a limit.
 */
#include "tools/maptool/StageWriter.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Low byte first; the parser's limit of 4096 cells a side fits easily in 16 bits.
void PutU16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void WriteFile(const std::filesystem::path& path, const void* bytes, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  // The flush makes a failed write show up here instead of being lost when the stream closes.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::vector<std::uint8_t> EncodeMap(const MapDescription& map) {
  // The header is 4 + 2 + 2 + 1 + 1 = 10 bytes, then 2 bytes per cell, so a 6x2 map takes 10 + 24
  // = 34 bytes.
  std::vector<std::uint8_t> bytes = {'Q', 'D', 'V', 'M'};
  PutU16(bytes, map.width);
  PutU16(bytes, map.height);
  bytes.push_back(map.scene);
  bytes.push_back(map.music);
  for (const MapCell& cell : map.cells) {
    bytes.push_back(cell.block);
    bytes.push_back(cell.object);
  }
  return bytes;
}

// 300 becomes "300;\r\n", and a limit of -1 becomes "-1;\r\n".
std::string EncodeTime(int seconds) { return std::to_string(seconds) + ";\r\n"; }

void WriteStage(const StageDescription& stage, const std::string& folder) {
  // The folder is made even when the stage has no maps, so the path always exists afterwards.
  std::filesystem::create_directories(folder);
  for (const MapDescription& map : stage.maps) {
    std::vector<std::uint8_t> bytes = EncodeMap(map);
    WriteFile(std::filesystem::path(folder) / (map.name + ".dat"), bytes.data(), bytes.size());
  }
  if (stage.hasTime) {
    std::string text = EncodeTime(stage.time);
    WriteFile(std::filesystem::path(folder) / "time.tim", text.data(), text.size());
  }
}
