#pragma once
// A stand-in Ogg Vorbis tune: 44100 Hz stereo, quarter-second notes of a
// pentatonic scale picked by a seed. Used by the data generator and by tests
// that need a real Ogg file.
#include <cstdint>
#include <vector>

constexpr int kOggTuneRate = 44100;

// frames: sample frames at kOggTuneRate. Throws std::runtime_error when the
// encoder refuses its settings.
std::vector<std::uint8_t> EncodeOggTune(int frames, std::uint32_t seed);
