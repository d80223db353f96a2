#pragma once
// One decoded music track and how it loops: its 16-bit PCM, the segment
// that repeats, and the stream's place in it. The main thread makes it; while
// a stream worker runs, only the worker moves the read position.
#include <atomic>
#include <cstdint>

#include "engine/AudioDevice.h"
#include "engine/ByteBuffer.h"

// Byte offsets into the PCM; playback runs from end back to start.
struct LoopSpan {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};

// The loop as it can be streamed: both points inside the PCM of length
// bytes, and the segment at least minimum long; otherwise the whole track.
// length must be at least minimum.
LoopSpan ClampLoop(LoopSpan wanted, std::uint32_t length, std::uint32_t minimum);

// Copies count bytes of pcm into out from position on, going back to
// loop.start whenever loop.end is reached; position ends after the last byte
// copied. loop must come from ClampLoop with a minimum above 0.
void CopyLoopedPcm(const std::uint8_t* pcm, LoopSpan loop, std::uint32_t& position, std::uint8_t* out,
                   std::uint32_t count);

struct MusicTrack {
  PcmFormat format;
  ByteBuffer pcm;  // whole sample frames; never shorter than the stream buffer
  LoopSpan loop;
  // Where the next refill takes its bytes.
  std::atomic<std::uint32_t> position{0};
  // The half of the stream buffer to refill next (0 first, 1 second).
  int nextHalf = 0;

  // Half of the two-second stream buffer: one second.
  std::uint32_t HalfBuffer() const { return format.bytesPerSecond; }
};
