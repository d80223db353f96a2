/*
 * Writes an Ogg Vorbis tune whose length comes from the line's seconds parameter, defaulting to 4
 * and accepted only from 1 to 60.
 */
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/datagen/Makers.h"
#include "tools/datagen/OggTune.h"

void MakeMusic(const AssetLine& line, const std::string& outPath, MakerContext&) {
  const int seconds = line.IntParam("seconds", 4);
  if (seconds <= 0 || seconds > 60) throw std::runtime_error(line.table + ": seconds out of range");
  // Seeding with the path hash gives each asset path its own notes; 4 seconds is 44100 * 4 =
  // 176400 frames.
  std::vector<std::uint8_t> tune = EncodeOggTune(kOggTuneRate * seconds, PathHash(line.path));
  std::ofstream out(outPath, std::ios::binary);
  out.write(reinterpret_cast<const char*>(tune.data()), static_cast<std::streamsize>(tune.size()));
  if (!out) throw std::runtime_error("cannot write " + outPath);
}
