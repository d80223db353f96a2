/*
 * Parses and builds the length-prefixed comment stored after a container, reading only through the
 * caller's callback.
 */
#include "plugins/replay/ReplayCommentTrailer.h"

#include <algorithm>

#include "engine/LittleEndian.h"
#include "engine/QdvContainer.h"

std::string ReadCommentTrailer(std::uint64_t fileSize, const ReadFileAt& readAt) {
  std::uint8_t bytes[kQdvHeaderSize];
  QdvHeader header;
  if (readAt(0, bytes, sizeof(bytes)) != sizeof(bytes) || !ReadQdvHeader(bytes, sizeof(bytes), header))
    return std::string();
  // 64-bit sums: neither the stored length nor N can wrap past the file.
  const std::uint64_t trailer = kQdvHeaderSize + static_cast<std::uint64_t>(header.storedLength);
  std::uint8_t length[4];
  if (trailer + sizeof(length) > fileSize || readAt(trailer, length, sizeof(length)) != sizeof(length))
    return std::string();
  const std::uint64_t remaining = fileSize - trailer - sizeof(length);
  // N is clamped to the bytes that follow it before the limit test: with 29 bytes left, N = 1000
  // reads 29 bytes.
  const std::uint64_t count = ReadLe32(length) < remaining ? ReadLe32(length) : remaining;
  if (count > kMaxReplayCommentLength) return std::string();
  std::string text(static_cast<std::size_t>(count), '\0');
  // A short read trims the text to the bytes actually read.
  text.resize(readAt(trailer + sizeof(length), &text[0], text.size()));
  // Everything from the first NUL on is dropped.
  return text.substr(0, text.find('\0'));
}

std::vector<std::uint8_t> EncodeCommentTrailer(const std::string& comment) {
  std::vector<std::uint8_t> trailer(4 + comment.size());
  // The length goes out as four little-endian bytes; WriteReplayComment checks the limit before
  // calling this.
  PutLe32(trailer.data(), static_cast<std::uint32_t>(comment.size()));
  std::copy(comment.begin(), comment.end(), trailer.begin() + 4);
  return trailer;
}
