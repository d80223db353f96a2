/*
 * Fills a Config from config.dat or from the built-in defaults, and writes the defaults as a new
 * file only when none exists.
 */
#include "frontend/Config.h"

#include "engine/HostFiles.h"
#include "engine/HostFolders.h"

Config::FileBytes Config::DefaultFileBytes() {
  return {0,          200,      0,          208,      0,  203, 0, 205,  // up, down, left, right
          0,          44,       0,          45,       0,  42,  0, 157,  // Z, X, left Shift, right Control
          500 & 0xFF, 500 >> 8, 500 & 0xFF, 500 >> 8, 60, 32,  0};
}

void Config::Parse(const std::uint8_t* bytes, std::size_t size) {
  FileBytes file = {};
  for (std::size_t i = 0; i < size && i < kFileSize; ++i) file[i] = bytes[i];
  keys = ByteBuffer::CopyOf(file.data(), kKeyTableSize);
  threshold = static_cast<std::uint16_t>(file[16] | file[17] << 8);
  threshold2 = static_cast<std::uint16_t>(file[18] | file[19] << 8);
  // Any frame-rate byte other than 30 or 20, including 0 from a short file, gives 0, meaning 60.
  frameSkip = file[20] == 30 ? 1 : file[20] == 20 ? 2 : 0;
  displayColour = file[21] == 16 ? 0 : 1;
  smallScreen = file[22] == 1 ? 0 : 1;
}

void Config::SetDefaults() {
  FileBytes defaults = DefaultFileBytes();
  Parse(defaults.data(), defaults.size());
}

void Config::Load(const std::string& path) {
  HostFile file;
  if (file.OpenRead(path)) {
    FileBytes bytes = {};
    std::size_t size = 0;
    // Read may return fewer bytes than asked for, so the loop goes on until 23 bytes are in or a
    // read returns 0.
    while (size < bytes.size()) {
      std::size_t read = file.Read(bytes.data() + size, bytes.size() - size);
      if (read == 0) break;
      size += read;
    }
    // A file shorter than 23 bytes is parsed with zeros in the missing bytes.
    Parse(bytes.data(), size);
    return;
  }
  SetDefaults();
  if (!HostFileExists(path)) {
    FileBytes defaults = DefaultFileBytes();
    WriteHostFileAtomically(path, defaults.data(), defaults.size());
  }
}
