/*
 * Builds a mono 16-bit PCM WAV file in memory and writes it out. The file is a 44-byte RIFF header
 * followed by one little-endian sample per frame. The samples are a sine at the line's tone,
 * fading linearly to silence over the length.
 */
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/datagen/Makers.h"

namespace {

void PutU32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
void PutU16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v));
  out.push_back(static_cast<char>(v >> 8));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void MakeSound(const AssetLine& line, const std::string& outPath, MakerContext&) {
  const int rate = line.IntParam("rate", 22050);
  const int ms = line.IntParam("ms", 150);
  // The default tone falls between 300 and 1199 Hz, taken from the path hash.
  const int tone = line.IntParam("tone", 300 + static_cast<int>(PathHash(line.path) % 900));
  // The defaults give 22050 * 150 / 1000 = 3307 frames, the half frame being dropped by integer
  // division.
  const std::uint32_t frames = static_cast<std::uint32_t>(rate) * ms / 1000;
  const double pi = 3.14159265358979323846;

  std::vector<char> wave;
  PutTag(wave, "RIFF");
  // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of fmt chunk, 8 of
  // data header, then 2 bytes per frame.
  PutU32(wave, 36 + frames * 2);
  PutTag(wave, "WAVE");
  PutTag(wave, "fmt ");
  PutU32(wave, 16);
  PutU16(wave, 1);  // PCM
  PutU16(wave, 1);  // mono
  PutU32(wave, rate);
  // Byte rate and, below, block align follow from one channel of 2-byte samples.
  PutU32(wave, rate * 2);
  PutU16(wave, 2);
  PutU16(wave, 16);
  PutTag(wave, "data");
  PutU32(wave, frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate;
    double envelope = 1.0 - static_cast<double>(i) / frames;
    // 12000 keeps the peak well below the 16-bit limit of 32767; the signed value is cast to
    // unsigned so PutU16 stores its two's-complement bytes.
    PutU16(wave,
           static_cast<std::uint16_t>(static_cast<std::int16_t>(12000.0 * envelope * std::sin(2 * pi * tone * t))));
  }
  std::ofstream out(outPath, std::ios::binary);
  out.write(wave.data(), static_cast<std::streamsize>(wave.size()));
  if (!out) throw std::runtime_error("cannot write " + outPath);
}
