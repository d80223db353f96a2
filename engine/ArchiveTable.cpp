/*
 * Mounts a data archive into the shared table. It reads a 4-byte little-endian header size, checks
 * it, then reads the rest of the header and parses the directory. Only after that succeeds are the
 * header size and entries stored. A later mount replaces entries with the same key.
 */
#include "engine/ArchiveTable.h"

#include <vector>

#include "engine/HostFiles.h"
#include "engine/PathRules.h"

std::uint8_t gArchivesMounted = 0;
std::map<std::string, std::uint32_t> gArchiveHeaderSizes;
std::map<std::string, DatArchiveEntry> gArchiveEntries;

int MountDatArchive(const std::string& path) {
  // Set even when the file is missing or damaged.
  gArchivesMounted = 1;
  HostFile file;
  if (!file.OpenRead(DiskPathOf(path))) return 1;
  const std::uint64_t fileSize = file.Size();
  // The header size is checked against the file before anything is
  // allocated for it.
  std::vector<std::uint8_t> header(4);
  if (file.Read(header.data(), 4) != 4) return -1;
  const std::uint32_t headerSize = ReadLe32(header.data());
  // Checking the size first bounds the resize below by the file's size.
  if (headerSize < kDatMinHeaderSize || headerSize > fileSize) return -1;
  header.resize(headerSize);
  std::vector<DatRecord> records;
  // The first four bytes are already in the buffer, so only the remaining headerSize − 4 are read
  // after them.
  if (file.Read(header.data() + 4, headerSize - 4) != headerSize - 4 ||
      !ReadDatDirectory(std::move(header), fileSize, records))
    return -1;
  gArchiveHeaderSizes[path] = headerSize;
  for (DatRecord& record : records) {
    // Keys are lower-cased, but the archive path is stored as given.
    ToLowerAscii(record.path);
    record.entry.archive = path;
    gArchiveEntries[record.path] = record.entry;
  }
  return 0;
}

void ResetArchiveTable() {
  gArchivesMounted = 0;
  gArchiveHeaderSizes.clear();
  gArchiveEntries.clear();
}
