/*
 * Checks ParseWave with a table of WAV files built by MakeWave from a WaveShape. Each case changes
 * one field of the canonical shape and states whether the file is accepted, how many sample bytes
 * are taken, and where they start. An accepted parse returns a pointer into the given buffer and
 * copies the format fields. Any tag other than the one MakeWave writes by default is refused. So
 * are zero channels, rate, block align or data length, and data shorter than 8 bytes.
 */
#include "engine/WaveFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/WaveBytes.h"

namespace {

struct Case {
  std::string name;
  WaveShape shape;
  bool ok;
  std::uint32_t size;    // samples taken
  std::uint32_t offset;  // where they start in the file
};

TEST(WaveFile, ParseTable) {
  auto shape = [](auto change) {
    WaveShape s;
    change(s);
    return s;
  };
  // The gap puts an extra chunk before the data chunk: with gap 5 the samples start at 57. A data
  // chunk starting at 199 is still found, one at 200 is not. Lengths past the file's end are cut
  // to the bytes present.
  const Case cases[] = {
      {"canonical", WaveShape{}, true, 4000, 44},
      {"1001 data bytes give 1000", shape([](WaveShape& s) { s.dataLength = s.dataBytes = 1001; }), true, 1000, 44},
      {"odd data offset", shape([](WaveShape& s) { s.gap = 5; }), true, 4000, 57},
      {"data at 199", shape([](WaveShape& s) { s.gap = 199 - 44; }), true, 4000, 207},
      {"data at 200", shape([](WaveShape& s) { s.gap = 200 - 44; }), false, 0, 0},
      {"float samples", shape([](WaveShape& s) { s.tag = 3; }), false, 0, 0},
      {"extensible format", shape([](WaveShape& s) { s.tag = 0xFFFE; }), false, 0, 0},
      {"zero channels", shape([](WaveShape& s) { s.channels = 0; }), false, 0, 0},
      {"zero rate", shape([](WaveShape& s) { s.rate = 0; }), false, 0, 0},
      {"zero block align", shape([](WaveShape& s) { s.blockAlign = 0; }), false, 0, 0},
      {"zero data length", shape([](WaveShape& s) { s.dataLength = 0; }), false, 0, 0},
      {"under 8 data bytes", shape([](WaveShape& s) { s.dataLength = s.dataBytes = 7; }), false, 0, 0},
      {"length beyond the file", shape([](WaveShape& s) { s.dataLength = 0xFFFFFFF0; }), true, 4000, 44},
      {"samples cut short", shape([](WaveShape& s) { s.cut = 1003; }), true, 2992, 44},
      {"length field cut", shape([](WaveShape& s) { s.dataBytes = 0, s.cut = 2; }), false, 0, 0},
      {"header cut", shape([](WaveShape& s) { s.dataBytes = 0, s.cut = 10; }), false, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> file = MakeWave(c.shape);
    WaveSamples wave;
    ASSERT_EQ(ParseWave(file.data(), static_cast<std::uint32_t>(file.size()), wave), c.ok) << c.name;
    if (!c.ok) continue;
    EXPECT_EQ(wave.size, c.size) << c.name;
    // The samples are a pointer into the file buffer, so the buffer must outlive the parsed wave.
    EXPECT_EQ(wave.bytes, file.data() + c.offset) << c.name;
    EXPECT_EQ(wave.format.channels, c.shape.channels);
    EXPECT_EQ(wave.format.samplesPerSecond, c.shape.rate);
    // bytesPerSecond is expected as rate times block align.
    EXPECT_EQ(wave.format.bytesPerSecond, c.shape.rate * c.shape.blockAlign);
    EXPECT_EQ(wave.format.blockAlign, c.shape.blockAlign);
    EXPECT_EQ(wave.format.bitsPerSample, 16);
  }
}

TEST(WaveFile, WrongTagsAreRefused) {
  const std::vector<std::uint8_t> good = MakeWave(WaveShape{});
  for (std::size_t at : {0, 8, 12}) {
    std::vector<std::uint8_t> file = good;
    // Flipping bit 0x20 in one letter of each tag, RIFF at 0, WAVE at 8 and fmt at 12, is enough
    // to make the file refused.
    file[at + 1] ^= 0x20;
    WaveSamples wave;
    EXPECT_FALSE(ParseWave(file.data(), static_cast<std::uint32_t>(file.size()), wave)) << at;
  }
  WaveSamples wave;
  EXPECT_FALSE(ParseWave(nullptr, 0, wave));
}

}  // namespace
