// Music files: decoded from memory through the game's own callbacks. A track
// that decodes is whole sample frames and at least two seconds long.
#include <cstdlib>

#include "engine/MusicFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "Music\\fuzz.ogg";
  gMusicFile.path = path;  // the callbacks serve these bytes instead of loading the file
  gMusicFile.bytes = ByteBuffer::CopyOf(data, static_cast<std::uint32_t>(size));
  gMusicFile.position = 0;
  PcmFormat format;
  ByteBuffer pcm;
  if (DecodeMusicFile(path, format, pcm) &&
      (format.blockAlign == 0 || pcm.Size() % format.blockAlign != 0 || pcm.Size() < 2 * format.bytesPerSecond))
    std::abort();
  MusicFileClose(nullptr);
  return 0;
}
