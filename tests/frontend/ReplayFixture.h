#pragma once
// Replay files built the way the format describes them, with zlib and the
// standard library's MT19937 only: what the code under test must match. And
// the same records written through ReplayFile, as the game writes them.
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Sha512.h"
#include "frontend/ReplayFile.h"

struct ReplayFields {
  std::string name;
  std::uint16_t year;
  std::uint8_t month;
  std::uint8_t day;
  std::uint32_t score;
  std::uint32_t special;
  std::uint32_t area;
  std::uint32_t column;
  std::uint32_t row;
  std::string inputs;
};

// "AB", 9 March 2006, score 12345, special 50, stage 2-5-1, no input.
inline const ReplayFields kFixtureFields = {"AB", 2006, 3, 9, 12345, 50, 2, 5, 1, ""};
// Word 7 of the SHA-512 of the fixture's payload, taken with a separate tool.
constexpr std::uint32_t kFixtureCheck = 0xb81fab58;

inline void AppendLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void AppendText(std::vector<std::uint8_t>& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}

inline std::vector<std::uint8_t> ReplayPayloadBytes(const ReplayFields& f) {
  std::vector<std::uint8_t> out;
  AppendText(out, std::string("QDVReplay\0", 10));
  AppendText(out, f.name);
  out.push_back(0);
  AppendLe(out, f.year, 2);
  AppendLe(out, f.month, 1);
  AppendLe(out, f.day, 1);
  for (std::uint32_t value : {f.score, f.special, f.area, f.column, f.row, static_cast<std::uint32_t>(f.inputs.size())})
    AppendLe(out, value, 4);
  AppendText(out, f.inputs);
  return out;
}

// The container of a payload whose check word is given.
inline std::vector<std::uint8_t> ReferenceContainer(const std::vector<std::uint8_t>& payload, std::uint32_t check) {
  std::vector<std::uint8_t> body(payload.size());
  uLongf length = static_cast<uLongf>(body.size());
  const bool compressed = compress2(body.data(), &length, payload.data(), payload.size(), 9) == Z_OK;
  if (compressed)
    body.resize(length);
  else
    body = payload;
  std::mt19937 keystream(check);
  for (std::uint8_t& byte : body) byte = static_cast<std::uint8_t>(byte ^ keystream());
  std::vector<std::uint8_t> file;
  AppendText(file, "QDV_");
  AppendLe(file, static_cast<std::uint32_t>(body.size()), 4);
  AppendLe(file, static_cast<std::uint32_t>(payload.size()), 4);
  AppendLe(file, check, 4);
  file.push_back(compressed ? 1 : 0);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// The container of a payload, with its check word from the engine's SHA-512.
inline std::vector<std::uint8_t> ContainerOf(const std::vector<std::uint8_t>& payload) {
  return ReferenceContainer(payload, Sha512CheckWord(payload.data(), payload.size()));
}

inline std::vector<std::uint8_t> ReplayFileBytes(const ReplayFields& f) { return ContainerOf(ReplayPayloadBytes(f)); }

// Sets every field of a record and its input.
inline void FillReplay(ReplayFile& replay, const ReplayFields& f) {
  replay.playerName = f.name;
  replay.year = f.year;
  replay.month = f.month;
  replay.day = f.day;
  replay.score = f.score;
  replay.specialScore = f.special;
  replay.area = f.area;
  replay.column = f.column;
  replay.row = f.row;
  replay.SetInputs(ByteBuffer::CopyOf(reinterpret_cast<const std::uint8_t*>(f.inputs.data()),
                                      static_cast<std::uint32_t>(f.inputs.size())));
}

// Writes the record as the replay save screen does.
inline bool SaveReplay(const std::string& path, const ReplayFields& f) {
  ReplayFile replay(ReplayFile::kWrite);
  FillReplay(replay, f);
  return replay.Save(path);
}
