#pragma once
// The DatArchive file format (all integers little-endian):
//   offset 0      u32 H, the header size; the bodies' area begins at offset H
//   offset 4      H - 4 directory bytes, scrambled: byte k XOR the low byte of
//                 output k of MersenneTwister(H)
//   offset H      the entry bodies, each scrambled with its own seed
// The plain directory holds 128 characters of lower-case SHA-512 hex digest
// of the rest of the directory, then entries back to back: path (NUL ended),
// storedSize, plainSize, offset (from H), raw (1 = stored as is, else a zlib
// stream), seed.
// These functions work on bytes in memory; the file edge is elsewhere.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/LittleEndian.h"

constexpr std::uint32_t kDatDigestLength = 128;
constexpr std::uint32_t kDatMinHeaderSize = 4 + kDatDigestLength;
constexpr std::size_t kDatRecordTail = 17;  // the fields after an entry's path
// No entry of the game comes near this; larger sizes mark a damaged archive.
constexpr std::uint32_t kDatMaxPlainSize = 256u << 20;

struct DatArchiveEntry {
  std::uint32_t storedSize = 0;
  std::uint32_t plainSize = 0;
  std::uint32_t offset = 0;  // from the end of the header
  bool raw = false;
  std::uint32_t seed = 0;
  std::string archive;  // the path the archive was mounted with
};

struct DatRecord {
  std::string path;
  DatArchiveEntry entry;
};

// Reads the records of the plain entry area (directory byte 128 on) while
// they lie wholly inside it: a last record that runs past its end is left
// out. So is a record whose body lies beyond bodyAreaSize, or a compressed
// one whose plainSize is over the cap or more than its body could inflate
// to; the records after it are still read.
void ParseDatRecords(const std::uint8_t* bytes, std::size_t count, std::uint64_t bodyAreaSize,
                     std::vector<DatRecord>& records);

// Checks and reads an archive's header: its first H bytes (H itself and the
// scrambled directory), given with the whole archive's size. False when H is
// below 132 or beyond the file, when header does not hold exactly H bytes,
// or when the digest does not match; otherwise the records as above.
bool ReadDatDirectory(std::vector<std::uint8_t> header, std::uint64_t fileSize, std::vector<DatRecord>& records);

// Unscrambles an entry's stored body in place and, for a compressed entry,
// inflates it into plain (which must hold plainSize bytes). False when the
// stream does not give exactly plainSize bytes.
bool DecodeDatBody(const DatArchiveEntry& entry, std::uint8_t* stored, std::uint8_t* plain);
