/*
 * Builds a WAVE file in memory from a WaveShape, little-endian throughout: the RIFF header, a
 * 16-byte format chunk, an optional filler chunk and the data chunk. Cut bytes are then trimmed
 * from the end, so tests can make inconsistent or truncated files.
 */
#include "tests/support/WaveBytes.h"

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<std::uint8_t> MakeWave(const WaveShape& s) {
  std::vector<std::uint8_t> w;
  PutTag(w, "RIFF");
  // The RIFF size is left at zero.
  Put32(w, 0);
  PutTag(w, "WAVE");
  PutTag(w, "fmt ");
  Put32(w, 16);
  Put16(w, s.tag);
  Put16(w, s.channels);
  Put32(w, s.rate);
  // The byte rate is rate times blockAlign, so the defaults give 22050 × 4 = 88200.
  Put32(w, s.rate * s.blockAlign);
  Put16(w, s.blockAlign);
  Put16(w, 16);
  if (s.gap > 0) {
    PutTag(w, "LIST");
    Put32(w, s.gap);
    w.insert(w.end(), s.gap, 'x');
  }
  PutTag(w, "data");
  Put32(w, s.dataLength);
  // Writes dataBytes bytes whatever the length field says, each i * 7 kept to one byte.
  for (std::uint32_t i = 0; i < s.dataBytes; ++i) w.push_back(static_cast<std::uint8_t>(i * 7));
  w.resize(w.size() - s.cut);
  return w;
}
