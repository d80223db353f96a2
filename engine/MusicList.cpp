/*
 * Reads music list records into the loop table and converts loop points from milliseconds to byte
 * offsets.
 */
#include "engine/MusicList.h"

#include "engine/TextTokens.h"

namespace {

constexpr std::uint32_t kLoopPointUnit = 16;

bool StaysInMusicFolder(const std::string& name) {
  // Rejects any name containing ".." or with a colon as its second character, such as "C:x.ogg".
  return name.find("..") == std::string::npos && !(name.size() >= 2 && name[1] == ':');
}

}  // namespace

void ParseMusicList(const void* text, std::size_t size, MusicLoopTable& table) {
  MemoryByteSource source(text, size);
  for (;;) {
    std::string name;
    int start = 0, end = 0;
    // A token that does not end at its delimiter stops the whole parse; records already added
    // stay.
    if (ReadStringToken(source, name, ',', true) != 0 || ReadIntToken(source, start, ',') != 0 ||
        ReadIntToken(source, end, ';') != 0)
      return;
    if (StaysInMusicFolder(name))
      table["Music\\" + name] = MusicLoopPoints{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)};
  }
}

std::uint32_t LoopPointBytes(std::uint32_t ms, std::uint32_t bytesPerSecond) {
  std::uint64_t bytes = static_cast<std::uint64_t>(ms) * bytesPerSecond / 1000;
  if (bytes > UINT32_MAX) bytes = UINT32_MAX;
  // Clamped to 32 bits, then rounded down to a multiple of 16; e.g. 1500 ms at 176400 bytes/s is
  // 264600, stored as 264592.
  return static_cast<std::uint32_t>(bytes) / kLoopPointUnit * kLoopPointUnit;
}
