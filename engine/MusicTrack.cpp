/*
 * Fits a wanted loop to the PCM, then copies PCM bytes through that loop, wrapping position at the
 * loop's end.
 */
#include "engine/MusicTrack.h"

#include <algorithm>
#include <cstring>

LoopSpan ClampLoop(LoopSpan wanted, std::uint32_t length, std::uint32_t minimum) {
  LoopSpan loop{std::min(wanted.start, length), std::min(wanted.end, length)};
  if (loop.end < loop.start || loop.end - loop.start < minimum) return LoopSpan{0, length};
  return loop;
}

void CopyLoopedPcm(const std::uint8_t* pcm, LoopSpan loop, std::uint32_t& position, std::uint8_t* out,
                   std::uint32_t count) {
  while (count > 0) {
    if (position >= loop.end) position = loop.start;
    // run stays above 0 only while loop.end exceeds loop.start, which ClampLoop with a minimum
    // above 0 keeps.
    std::uint32_t run = std::min(count, loop.end - position);
    std::memcpy(out, pcm + position, run);
    out += run;
    position += run;
    count -= run;
  }
}
