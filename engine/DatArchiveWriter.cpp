/*
 * Builds archives in the form ReadDatDirectory accepts. BuildDatArchive sorts inputs by key,
 * compresses or copies each body, scrambles it with a seed from the key's digest, appends it to
 * the body area and records its offset. SealDatArchive then writes the header size and the digest
 * of the serialized entry area, and scrambles everything after the first four bytes with a
 * keystream seeded by that size.
 */
#include "engine/DatArchiveWriter.h"

#include <algorithm>

#include "engine/Deflate.h"
#include "engine/MersenneTwister.h"
#include "engine/Sha512.h"

std::uint32_t DatSeedForKey(const std::string& key) {
  Sha512 sha;
  sha.Update(key.data(), key.size());
  sha.Final();
  // Word 0 of the key's digest, so equal keys always get equal seeds.
  return sha.Word(0);
}

std::vector<std::uint8_t> SerializeDatRecords(const std::vector<DatRecord>& records) {
  std::vector<std::uint8_t> out;
  for (const DatRecord& record : records) {
    out.insert(out.end(), record.path.begin(), record.path.end());
    out.push_back(0);
    AppendLe32(out, record.entry.storedSize);
    AppendLe32(out, record.entry.plainSize);
    AppendLe32(out, record.entry.offset);
    // Writes exactly 1 for raw, matching the reader's tail[12] == 1 test.
    out.push_back(record.entry.raw ? 1 : 0);
    AppendLe32(out, record.entry.seed);
  }
  return out;
}

std::vector<std::uint8_t> SealDatArchive(const std::vector<std::uint8_t>& entryArea,
                                         const std::vector<std::uint8_t>& bodies) {
  Sha512 sha;
  sha.Update(entryArea.data(), entryArea.size());
  sha.Final();
  const std::string digest = sha.HexDigest();
  // 132 plus the entry area: an entry area of 100 bytes gives H = 232.
  const auto headerSize = static_cast<std::uint32_t>(kDatMinHeaderSize + entryArea.size());

  std::vector<std::uint8_t> out;
  out.reserve(headerSize + bodies.size());
  AppendLe32(out, headerSize);
  out.insert(out.end(), digest.begin(), digest.end());
  out.insert(out.end(), entryArea.begin(), entryArea.end());
  MersenneTwister keystream(headerSize);
  // Scrambles the digest and entries together, the same bytes the reader unscrambles; the bodies
  // are appended afterwards, already scrambled per entry.
  keystream.Scramble(out.data() + 4, out.size() - 4);
  out.insert(out.end(), bodies.begin(), bodies.end());
  return out;
}

std::vector<std::uint8_t> BuildDatArchive(std::vector<DatArchiveInput> inputs) {
  std::sort(inputs.begin(), inputs.end(),
            [](const DatArchiveInput& a, const DatArchiveInput& b) { return a.key < b.key; });
  std::vector<DatRecord> records;
  std::vector<std::uint8_t> bodies;
  for (const DatArchiveInput& input : inputs) {
    DatRecord record;
    record.path = input.key;
    DatArchiveEntry& e = record.entry;
    std::vector<std::uint8_t> body;
    const std::size_t size = input.bytes.size();
    // Compressed only when it comes out at least one byte smaller.
    e.raw = input.raw || !CompressLevel9(input.bytes.data(), size, size == 0 ? 0 : size - 1, body);
    if (e.raw) body = input.bytes;
    e.storedSize = static_cast<std::uint32_t>(body.size());
    e.plainSize = static_cast<std::uint32_t>(size);
    // Offsets count from the start of the body area, in sorted key order.
    e.offset = static_cast<std::uint32_t>(bodies.size());
    e.seed = DatSeedForKey(input.key);
    MersenneTwister keystream(e.seed);
    keystream.Scramble(body.data(), body.size());
    bodies.insert(bodies.end(), body.begin(), body.end());
    records.push_back(std::move(record));
  }
  return SealDatArchive(SerializeDatRecords(records), bodies);
}
