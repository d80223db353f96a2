/*
 * Packs 12 button flags into a u16, and writes or reads it as two little-endian bytes.
 */
#include "engine/PadFrame.h"

PadFrame PackPadFrame(const bool (&held)[kPadButtonCount]) {
  PadFrame frame = 0;
  for (int i = 0; i < kPadButtonCount; ++i)
    if (held[i]) frame = static_cast<PadFrame>(frame | (1u << i));
  return frame;
}

void UnpackPadFrame(PadFrame frame, bool (&held)[kPadButtonCount]) {
  for (int i = 0; i < kPadButtonCount; ++i) held[i] = (frame >> i & 1u) != 0;
}

void AppendPadFrame(std::vector<std::uint8_t>& recording, PadFrame frame) {
  recording.push_back(static_cast<std::uint8_t>(frame & 0xFF));
  recording.push_back(static_cast<std::uint8_t>(frame >> 8));
}

bool ReadPadFrame(const std::uint8_t* bytes, std::size_t size, std::size_t at, PadFrame& frame) {
  // at > size is tested first, so size - at cannot wrap. Example: size 5 and at 4 leave 1 byte, so
  // the result is false.
  if (at > size || size - at < kPadFrameBytes) return false;
  frame = static_cast<PadFrame>(bytes[at] | bytes[at + 1] << 8);
  return true;
}
