/*
 * Little-endian 32-bit reads and writes over byte buffers; AppendLe32 grows the vector by four
 * bytes and fills them through PutLe32.
 */
#pragma once
// The byte order of every file format of the game.
#include <cstdint>
#include <vector>

inline std::uint32_t ReadLe32(const std::uint8_t* bytes) {
  // bytes[3] is widened first so its shift into bit 31 stays unsigned; e.g. bytes 01 02 03 04 read
  // as 0x04030201.
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

inline void PutLe32(std::uint8_t* out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void AppendLe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.resize(out.size() + 4);
  PutLe32(out.data() + out.size() - 4, value);
}
