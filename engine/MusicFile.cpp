/*
 * Gives vorbisfile a data source over an in-memory copy of a game file. The callbacks keep that
 * copy and a read position in gMusicFile, and reload it whenever the decoder passes a path other
 * than the one loaded. DecodeMusicFile opens the decoder with the path text as its source and
 * checks the stream's channels, rate and length. It then reads every sample into one zero-filled
 * buffer. After a successful open, ov_clear runs through a scope guard on every exit.
 */
#include "engine/MusicFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/FileReader.h"

MusicFile gMusicFile;

namespace {

// Far above any track of the game (about 25 minutes of stereo): a larger
// duration means a damaged file.
constexpr double kMaxPcmBytes = 256.0 * 1024 * 1024;
constexpr long kMaxRate = 192000;

void LoadMusicFile(const char* path) {
  gMusicFile.path = path;
  gMusicFile.bytes.Release();
  gMusicFile.position = 0;
  FileReader reader;
  if (reader.Open(path) == 0) gMusicFile.bytes = reader.GetData();
}

std::uint64_t FileLength() { return gMusicFile.bytes.Size(); }

}  // namespace

std::size_t MusicFileRead(void* buffer, std::size_t size, std::size_t count, void* path) {
  // Compares the text, not the pointer. A different path loads its file and resets position to 0;
  // a failed open leaves bytes empty, so every read returns 0.
  if (gMusicFile.path != static_cast<const char*>(path)) LoadMusicFile(static_cast<const char*>(path));
  if (size == 0 || count == 0) return 0;
  const std::uint64_t remaining = FileLength() - gMusicFile.position;
  // The product size * count saturates at UINT64_MAX instead of wrapping.
  const std::uint64_t wanted = count > UINT64_MAX / size ? UINT64_MAX : static_cast<std::uint64_t>(size) * count;
  const std::uint64_t copied = std::min(wanted, remaining);
  if (copied > 0) std::memcpy(buffer, gMusicFile.bytes.Data() + gMusicFile.position, static_cast<std::size_t>(copied));
  gMusicFile.position += copied;
  // Returns whole items only; e.g. size 4 and count 10 with 6 bytes left copies 6 bytes, advances
  // the position by 6 and returns 1.
  return copied == wanted ? count : static_cast<std::size_t>(copied / size);
}

int MusicFileSeek(void*, ogg_int64_t offset, int origin) {
  const std::int64_t length = static_cast<std::int64_t>(FileLength());
  std::int64_t target;
  if (origin == SEEK_SET)
    target = offset;
  else if (origin == SEEK_CUR)
    target = offset > length ? length : static_cast<std::int64_t>(gMusicFile.position) + offset;
  else if (origin == SEEK_END)
    target = length;  // the decoder only asks for the end itself
  else
    return -1;
  // Every target is clamped to 0..length, so the position never leaves the data.
  gMusicFile.position = static_cast<std::uint64_t>(std::clamp<std::int64_t>(target, 0, length));
  return 0;
}

int MusicFileClose(void*) {
  gMusicFile.path.clear();
  gMusicFile.bytes.Release();
  gMusicFile.position = 0;
  return 0;
}

long MusicFileTell(void*) { return static_cast<long>(gMusicFile.position & 0xFFFFFFFFu); }

bool DecodeMusicFile(const std::string& path, PcmFormat& format, ByteBuffer& pcm) {
  const ov_callbacks callbacks = {MusicFileRead, MusicFileSeek, MusicFileClose, MusicFileTell};
  OggVorbis_File file;
  if (ov_open_callbacks(const_cast<char*>(path.c_str()), &file, nullptr, 0, callbacks) < 0) {
    MusicFileClose(nullptr);  // a failed open leaves the source to its owner
    return false;
  }
  struct Closer {
    OggVorbis_File& file;
    ~Closer() { ov_clear(&file); }
  } closer{file};

  const vorbis_info* info = ov_info(&file, -1);
  // Only mono or stereo at 1 to kMaxRate samples per second is accepted.
  if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate < 1 || info->rate > kMaxRate)
    return false;
  const double seconds = ov_time_total(&file, -1);
  // 16-bit PCM bytes for the whole duration; e.g. 60 s of stereo at 44100 Hz gives 60*2*44100*2 =
  // 10,584,000.
  const double bytes = std::floor(seconds * info->channels * info->rate * 2);
  // The negated comparisons also reject a NaN duration.
  if (!(seconds > 0) || !(bytes <= kMaxPcmBytes)) return false;
  const PcmFormat decoded =
      Pcm16Format(static_cast<std::uint16_t>(info->channels), static_cast<std::uint32_t>(info->rate));
  std::uint32_t length = static_cast<std::uint32_t>(bytes);
  // Rounds down to whole sample frames.
  length -= length % decoded.blockAlign;
  // The buffer is never shorter than two seconds; the part past length stays silent.
  const std::uint32_t size = std::max(length, 2 * decoded.bytesPerSecond);
  ByteBuffer block = ByteBuffer::CopyOf(nullptr, size);
  if (block.IsEmpty()) return false;
  // Zero fill makes any stretch that decoding does not reach play as silence.
  std::memset(block.Data(), 0, size);

  char* out = reinterpret_cast<char*>(block.Data());
  int bitstream = 0;
  for (std::uint32_t got = 0; got < length;) {
    // ov_read takes an int count, so each request is capped at INT_MAX.
    const int ask = static_cast<int>(std::min<std::uint32_t>(length - got, INT_MAX));
    // Asks for little-endian (0), 16-bit (2), signed (1) samples. The end of the stream or an
    // error ends the loop, and what was read so far is kept.
    const long n = ov_read(&file, out + got, ask, 0, 2, 1, &bitstream);
    if (n <= 0) break;
    got += static_cast<std::uint32_t>(n);
  }
  // format and pcm are written only on success.
  format = decoded;
  pcm = block;
  return true;
}
