#pragma once
// Building DatArchive files (the host archive writer and the tests use this;
// the game only reads archives). Output depends only on the inputs: entries
// are sorted by key and each body's seed is derived from its key.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DatArchive.h"

struct DatArchiveInput {
  std::string key;  // lower-case, '\' separators
  std::vector<std::uint8_t> bytes;
  bool raw = false;  // store as is even when compression would pay
};

// The keystream seed of an entry body.
std::uint32_t DatSeedForKey(const std::string& key);

// The plain entry area of a directory for these records.
std::vector<std::uint8_t> SerializeDatRecords(const std::vector<DatRecord>& records);

// A whole archive from a plain entry area and the stored (already scrambled)
// bodies: header size, digest, scrambling.
std::vector<std::uint8_t> SealDatArchive(const std::vector<std::uint8_t>& entryArea,
                                         const std::vector<std::uint8_t>& bodies);

// A whole archive holding these files. Bodies are compressed unless marked
// raw or unless compression does not make them smaller.
std::vector<std::uint8_t> BuildDatArchive(std::vector<DatArchiveInput> inputs);
