#pragma once
// RIFF WAVE files made in memory for tests: the canonical layout, with a
// filler chunk of gap bytes before "data" to move the tag.
#include <cstddef>
#include <cstdint>
#include <vector>

struct WaveShape {
  std::uint16_t tag = 1;
  std::uint16_t channels = 2;
  std::uint32_t rate = 22050;
  std::uint16_t blockAlign = 4;
  std::uint32_t gap = 0;            // bytes of filler chunk ("LIST" + length + gap)
  std::uint32_t dataLength = 4000;  // the length field
  std::uint32_t dataBytes = 4000;   // bytes that actually follow
  std::size_t cut = 0;              // bytes cut off the end of the file
};

std::vector<std::uint8_t> MakeWave(const WaveShape& shape);
