/*
 * Wraps zlib's one-shot compress2 and uncompress with fixed output sizes, plus a bound check that
 * rejects plain sizes no stream of a given length can reach.
 */
#include "engine/Deflate.h"

#include <zlib.h>

bool CompressLevel9(const std::uint8_t* bytes, std::size_t count, std::size_t limit, std::vector<std::uint8_t>& out) {
  // With limit 0 a one-byte buffer is still made so out.data() is valid; the limit test below then
  // fails and clears it.
  out.assign(limit == 0 ? 1 : limit, 0);
  uLongf length = static_cast<uLongf>(limit);
  if (limit == 0 || compress2(out.data(), &length, bytes, static_cast<uLong>(count), 9) != Z_OK) {
    out.clear();
    return false;
  }
  // compress2 reported length bytes written; the unused tail of the limit-sized buffer is trimmed.
  out.resize(length);
  return true;
}

bool CanInflateTo(std::uint64_t streamSize, std::uint64_t plainSize) {
  const std::uint64_t kMaxRatio = 1032, kSlack = 64;
  // Example: a 10-byte stream allows at most 1032 * 10 + 64 = 10384 plain bytes.
  return plainSize <= kMaxRatio * streamSize + kSlack;
}

bool InflateExactly(const std::uint8_t* stream, std::size_t count, std::uint8_t* out, std::size_t plainSize) {
  std::uint8_t spare = 0;
  uLongf length = static_cast<uLongf>(plainSize);
  // A zero plainSize points zlib at a local byte instead of out, so out is never written; the call
  // must still give Z_OK with length 0.
  int result = uncompress(plainSize == 0 ? &spare : out, &length, stream, static_cast<uLong>(count));
  return result == Z_OK && length == plainSize;
}
