/*
 * Streams a looping track into a two-second StreamBuffer. PrimeMusicStream fills the whole buffer,
 * then RunMusicStream waits for buffer signals and RefillFreedHalf rewrites the freed half when it
 * is the one due. The track's position and nextHalf carry the stream's place from call to call.
 */
#include "engine/MusicStream.h"

bool PrimeMusicStream(StreamBuffer& buffer, MusicTrack& track) {
  const std::uint32_t size = 2 * track.HalfBuffer();
  std::vector<std::uint8_t> block(size);
  std::uint32_t position = 0;
  CopyLoopedPcm(track.pcm.Data(), track.loop, position, block.data(), size);
  track.position = position;
  track.nextHalf = 0;
  return buffer.Write(0, block.data(), size);
}

void RefillFreedHalf(StreamBuffer& buffer, MusicTrack& track, StreamWake wake, std::vector<std::uint8_t>& scratch) {
  // Example: after priming, nextHalf is 0, so an early start signal (freed 1) is dropped, and the
  // middle signal refills half 0.
  const int freed = wake == StreamWake::kStart ? 1 : 0;
  if (freed != track.nextHalf) return;
  const std::uint32_t half = track.HalfBuffer();
  scratch.resize(half);
  std::uint32_t position = track.position;
  CopyLoopedPcm(track.pcm.Data(), track.loop, position, scratch.data(), half);
  // The track moves on before the write, so whoever sees the write sees
  // where the track stands.
  track.position = position;
  track.nextHalf = 1 - freed;
  buffer.Write(freed == 0 ? 0 : half, scratch.data(), half);
}

void RunMusicStream(StreamBuffer& buffer, MusicTrack& track) {
  std::vector<std::uint8_t> scratch;
  for (;;) {
    StreamWake wake = buffer.WaitForWake();
    if (wake != StreamWake::kStart && wake != StreamWake::kMiddle) return;
    RefillFreedHalf(buffer, track, wake, scratch);
  }
}
