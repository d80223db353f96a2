#pragma once
// The game's only settings, config.dat: the eight bound logical buttons, the
// joystick thresholds, the frame rate, the colour depth and the window size.
// Read once at start-up; written only when missing, with the defaults.
//
// config.dat, 23 bytes, little-endian: 16 bytes of key table (eight pairs
// {device, code}: device 0 is the keyboard with a DirectInput key code,
// otherwise the joystick with 0-31 a button, 32-35 X+, X-, Y+, Y-), u16
// threshold, u16 threshold2, frame rate (60, 30, 20), colour depth (16 for
// 16-bit), screen size (1 for 800 x 600).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ByteBuffer.h"

class Config {
 public:
  static constexpr std::size_t kFileSize = 23;
  static constexpr std::size_t kKeyTableSize = 16;
  using FileBytes = std::array<std::uint8_t, kFileSize>;

  Config() = default;  // an empty key table
  virtual ~Config() = default;

  // Reads the file (in the current folder). When there is none, takes the
  // defaults and writes them as a new file; a file that exists but cannot
  // be read also gives the defaults, and is left as it is.
  void Load(const std::string& path = "config.dat");

  // The fields from a file's bytes; bytes missing from a short file count
  // as 0 and bytes past the 23rd are ignored.
  void Parse(const std::uint8_t* bytes, std::size_t size);
  void SetDefaults();
  // The file that the defaults are written as.
  static FileBytes DefaultFileBytes();

  ByteBuffer keys;  // 16 bytes
  std::uint16_t threshold = 0;
  std::uint16_t threshold2 = 0;    // kept, used by nothing
  std::int32_t frameSkip = 0;      // 0, 1, 2: 60, 30, 20 drawn frames a second
  std::uint8_t smallScreen = 0;    // 1: 640 x 480, 0: 800 x 600
  std::uint8_t displayColour = 0;  // 1: the display's format, 0: 16-bit
};
