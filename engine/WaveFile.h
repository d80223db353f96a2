#pragma once
// The RIFF WAVE files of the sound effects, read the way the game always has:
// the canonical layout ("fmt " right after "WAVE", its fields at fixed
// offsets) and the first "data" tag among offsets 0 to 199.
#include <cstdint>

#include "engine/AudioDevice.h"

constexpr std::uint32_t kWaveDataSearchEnd = 200;  // "data" must start below this

struct WaveSamples {
  PcmFormat format;
  const std::uint8_t* bytes = nullptr;  // inside the parsed file
  std::uint32_t size = 0;               // a multiple of 8, never 0
};

// False for anything that is not such a file: a wrong tag, a format other
// than PCM, zero channels, rate or block align, no "data" tag in reach, or
// no sample bytes. Every field read lies inside the file; a data length that
// claims more than the file holds is cut to what it holds.
bool ParseWave(const std::uint8_t* file, std::uint32_t fileSize, WaveSamples& out);
