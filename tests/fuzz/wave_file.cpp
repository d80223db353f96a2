// Sound effect files: the samples found must lie inside the file.
#include <cstdlib>

#include "engine/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WaveSamples wave;
  if (ParseWave(data, static_cast<std::uint32_t>(size), wave) &&
      (wave.size == 0 || wave.bytes < data || wave.bytes + wave.size > data + size))
    std::abort();
  return 0;
}
