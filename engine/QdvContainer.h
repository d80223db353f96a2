#pragma once
// The QdvContainer file format of save files and replays (little-endian):
//   0   "QDV_"
//   4   u32 storedLength: bytes of the body
//   8   u32 plainLength: bytes of the payload
//   12  u32 check: Sha512CheckWord of the payload
//   16  u8  compressed: 1 = the body is a zlib stream of the payload
//   17  the body, byte k XOR the low byte of output k of MersenneTwister(check)
// Bytes after the body are not read (the viewer may append a comment there).
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::size_t kQdvHeaderSize = 17;
// Saves and replays are far smaller; a larger length marks a damaged file.
constexpr std::uint32_t kQdvMaxPlainLength = 16u << 20;

struct QdvHeader {
  std::uint32_t storedLength = 0;
  std::uint32_t plainLength = 0;
  std::uint32_t check = 0;
  std::uint8_t compressed = 0;
};

// Reads the 17 header bytes: false unless the magic is there and
// plainLength is within the cap and, for a compressed body, within what
// storedLength bytes could inflate to.
bool ReadQdvHeader(const std::uint8_t* bytes, std::size_t count, QdvHeader& header);

// The whole file for a payload. The body is compressed at level 9 only when
// the compressed form fits in the payload's own length.
std::vector<std::uint8_t> EncodeQdvContainer(const std::uint8_t* payload, std::size_t count);

// The payload of a container file. False when the header is bad, the body
// runs past the file, a compressed body does not inflate to exactly
// plainLength bytes, or the check word does not match.
bool DecodeQdvContainer(const std::uint8_t* bytes, std::size_t count, std::vector<std::uint8_t>& payload);
