/*
 * Writes and reads the QDV container. The payload is hashed for a check word, deflated when that
 * shrinks it, XOR-scrambled with a MersenneTwister seeded by the word, and placed after a 17-byte
 * header. Decoding reverses each step and keeps the payload only if its recomputed word matches.
 */
#include "engine/QdvContainer.h"

#include <algorithm>
#include <cstring>

#include "engine/Deflate.h"
#include "engine/LittleEndian.h"
#include "engine/MersenneTwister.h"
#include "engine/Sha512.h"

namespace {
const char kMagic[4] = {'Q', 'D', 'V', '_'};
}  // namespace

bool ReadQdvHeader(const std::uint8_t* bytes, std::size_t count, QdvHeader& header) {
  // The length test runs first, so memcmp and the header reads stay within count.
  if (count < kQdvHeaderSize || std::memcmp(bytes, kMagic, sizeof(kMagic)) != 0) return false;
  header.storedLength = ReadLe32(bytes + 4);
  header.plainLength = ReadLe32(bytes + 8);
  header.check = ReadLe32(bytes + 12);
  header.compressed = bytes[16];
  return header.plainLength <= kQdvMaxPlainLength &&
         (header.compressed != 1 || CanInflateTo(header.storedLength, header.plainLength));
}

std::vector<std::uint8_t> EncodeQdvContainer(const std::uint8_t* payload, std::size_t count) {
  const std::uint32_t check = Sha512CheckWord(payload, count);
  std::vector<std::uint8_t> body;
  // The length limit makes compression fail rather than grow the payload; on failure the payload
  // is stored raw.
  const bool compressed = CompressLevel9(payload, count, count, body);
  if (!compressed) body.assign(payload, payload + count);
  MersenneTwister keystream(check);
  keystream.Scramble(body.data(), body.size());

  std::vector<std::uint8_t> file(kQdvHeaderSize + body.size());
  std::memcpy(file.data(), kMagic, sizeof(kMagic));
  PutLe32(&file[4], static_cast<std::uint32_t>(body.size()));
  PutLe32(&file[8], static_cast<std::uint32_t>(count));
  PutLe32(&file[12], check);
  file[16] = compressed ? 1 : 0;
  std::copy(body.begin(), body.end(), file.begin() + kQdvHeaderSize);
  return file;
}

bool DecodeQdvContainer(const std::uint8_t* bytes, std::size_t count, std::vector<std::uint8_t>& payload) {
  QdvHeader header;
  // ReadQdvHeader has ensured count is at least 17, so count - kQdvHeaderSize cannot wrap.
  if (!ReadQdvHeader(bytes, count, header) || header.storedLength > count - kQdvHeaderSize) return false;
  std::vector<std::uint8_t> body(bytes + kQdvHeaderSize, bytes + kQdvHeaderSize + header.storedLength);
  MersenneTwister keystream(header.check);
  // Scrambling is an XOR, so the same keystream undoes it.
  keystream.Scramble(body.data(), body.size());
  if (header.compressed == 1) {
    payload.assign(header.plainLength, 0);
    if (!InflateExactly(body.data(), body.size(), payload.data(), payload.size())) return false;
  } else {
    payload.swap(body);
  }
  // The hash is taken after unscrambling and inflating, so a damaged body or header fails here.
  return Sha512CheckWord(payload.data(), payload.size()) == header.check;
}
