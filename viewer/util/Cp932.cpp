/*
 * Steps through CP932 text one character at a time, counting a lead byte and its follower as one
 * character. Copying and kind tests use this stepping so that they never split a double-byte pair.
 */
#include "viewer/util/Cp932.h"

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

const char* NextChar(const char* position) {
  if (*position == '\0') return position;
  if (IsLeadByte(static_cast<unsigned char>(position[0])) && position[1] != '\0') {
    return position + 2;
  }
  return position + 1;
}

std::uint32_t CharCode(const char* position) {
  auto lead = static_cast<unsigned char>(position[0]);
  if (IsLeadByte(lead) && position[1] != '\0') {
    // Bytes 0x82 0xA0 give 0x82A0.
    return static_cast<std::uint32_t>(lead) << 8 | static_cast<unsigned char>(position[1]);
  }
  return lead;
}

int CharKindAt(const char* text, std::size_t index) {
  // A byte's kind depends on every byte before it, so the walk must start at the beginning of
  // text.
  int kind = 0;
  for (std::size_t i = 0; i <= index; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0) return 0;
    if (kind == 1) {
      // A byte after a lead byte that is outside 0x40..0xFC, or equal to 0x7F, is reported as 0.
      // The next byte is then tested as a possible lead again.
      kind = (byte >= 0x40 && byte <= 0xFC && byte != 0x7F) ? 2 : 0;
    } else {
      kind = IsLeadByte(byte) ? 1 : 0;
    }
  }
  return kind;
}

std::size_t CopyText(char* dst, std::size_t capacity, const char* src) {
  if (capacity == 0) return 0;
  const char* end = src;
  while (*end != '\0') {
    const char* next = NextChar(end);
    // Example: capacity 4, "ab" followed by a double-byte character. The pair would end at 4,
    // leaving no room for the NUL, so only "ab" is copied.
    if (static_cast<std::size_t>(next - src) >= capacity) break;
    end = next;
  }
  std::size_t n = static_cast<std::size_t>(end - src);
  for (std::size_t i = 0; i < n; ++i) dst[i] = src[i];
  dst[n] = '\0';
  return n;
}
