/*
 * Checks a canonical PCM WAVE header at fixed offsets, then scans byte by byte for the first
 * "data" tag; the result points into the caller's buffer.
 */
#include "engine/WaveFile.h"

#include <cstring>

namespace {

constexpr std::uint32_t kHeaderSize = 36;  // RIFF, WAVE and the 16-byte "fmt " chunk
constexpr std::uint32_t kLengthUnit = 8;

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
bool HasTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

bool ParseWave(const std::uint8_t* file, std::uint32_t fileSize, WaveSamples& out) {
  // Byte 20 is the low byte of the format tag, 1 meaning PCM; a fileSize of at least 36 keeps
  // every fixed read inside the file.
  if (file == nullptr || fileSize < kHeaderSize || !HasTag(file, "RIFF") || !HasTag(file + 8, "WAVE") ||
      !HasTag(file + 12, "fmt ") || file[20] != 1)
    return false;
  PcmFormat format;
  format.channels = Le16(file + 22);
  format.samplesPerSecond = Le32(file + 24);
  format.bytesPerSecond = Le32(file + 28);
  format.blockAlign = Le16(file + 32);
  format.bitsPerSample = Le16(file + 34);
  if (format.channels == 0 || format.samplesPerSecond == 0 || format.blockAlign == 0) return false;

  // The tag and its length field must both be inside the file.
  for (std::uint32_t at = 0; at < kWaveDataSearchEnd && fileSize - at >= 8; ++at) {
    if (!HasTag(file + at, "data")) continue;
    const std::uint32_t start = at + 8;
    std::uint32_t size = Le32(file + at + 4);
    // Example: a 1000-byte file with the tag at 36 gives start 44; a claimed 5000 bytes is cut to
    // 956 here, then to 952 by the next line.
    if (size > fileSize - start) size = fileSize - start;
    size -= size % kLengthUnit;
    if (size == 0) return false;
    out.format = format;
    out.bytes = file + start;
    out.size = size;
    return true;
  }
  return false;
}
