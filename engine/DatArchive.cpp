/*
 * Reads DatArchive headers and bodies in memory. ReadDatDirectory checks the header size,
 * unscrambles the directory with a keystream seeded by that size, compares the digest and hands
 * the entry area to ParseDatRecords. DecodeDatBody later uses one record's seed, sizes and raw
 * flag to restore its body.
 */
#include "engine/DatArchive.h"

#include <cstring>

#include "engine/Deflate.h"
#include "engine/MersenneTwister.h"
#include "engine/Sha512.h"

void ParseDatRecords(const std::uint8_t* bytes, std::size_t count, std::uint64_t bodyAreaSize,
                     std::vector<DatRecord>& records) {
  std::size_t at = 0;
  while (at < count) {
    const void* nul = std::memchr(bytes + at, 0, count - at);
    // With no NUL left, the rest is a partial path, so parsing stops.
    if (nul == nullptr) return;
    std::size_t pathLength = static_cast<const std::uint8_t*>(nul) - (bytes + at);
    // The NUL lies inside the range, so this cannot underflow; fewer than 17 bytes left means a
    // cut-off record.
    if (count - at - pathLength - 1 < kDatRecordTail) return;
    DatRecord record;
    record.path.assign(reinterpret_cast<const char*>(bytes + at), pathLength);
    const std::uint8_t* tail = bytes + at + pathLength + 1;
    DatArchiveEntry& e = record.entry;
    e.storedSize = ReadLe32(tail);
    e.plainSize = ReadLe32(tail + 4);
    e.offset = ReadLe32(tail + 8);
    e.raw = tail[12] == 1;
    e.seed = ReadLe32(tail + 13);
    // Advances before the checks, so a skipped record still moves past its own bytes.
    at += pathLength + 1 + kDatRecordTail;
    // Reading such a body could only fail; the records around it stand.
    if (static_cast<std::uint64_t>(e.offset) + e.storedSize > bodyAreaSize) continue;
    if (!e.raw && (e.plainSize > kDatMaxPlainSize || !CanInflateTo(e.storedSize, e.plainSize))) continue;
    records.push_back(std::move(record));
  }
}

// header is taken by value because its directory is unscrambled in place.
bool ReadDatDirectory(std::vector<std::uint8_t> header, std::uint64_t fileSize, std::vector<DatRecord>& records) {
  if (header.size() < 4) return false;
  const std::uint32_t headerSize = ReadLe32(header.data());
  if (headerSize < kDatMinHeaderSize || headerSize > fileSize || header.size() != headerSize) return false;
  std::uint8_t* directory = header.data() + 4;
  MersenneTwister keystream(headerSize);
  keystream.Scramble(directory, headerSize - 4);
  Sha512 sha;
  // The digest covers the directory after its own 128 characters, which is H - 132 bytes.
  sha.Update(directory + kDatDigestLength, headerSize - kDatMinHeaderSize);
  sha.Final();
  if (sha.HexDigest().compare(0, kDatDigestLength, reinterpret_cast<const char*>(directory), kDatDigestLength) != 0)
    return false;
  // The bodies' area is everything in the file after the header.
  ParseDatRecords(directory + kDatDigestLength, headerSize - kDatMinHeaderSize, fileSize - headerSize, records);
  return true;
}

bool DecodeDatBody(const DatArchiveEntry& entry, std::uint8_t* stored, std::uint8_t* plain) {
  MersenneTwister keystream(entry.seed);
  keystream.Scramble(stored, entry.storedSize);
  // A raw entry's plain bytes are the unscrambled stored buffer itself; plain is not touched.
  return entry.raw || InflateExactly(stored, entry.storedSize, plain, entry.plainSize);
}
