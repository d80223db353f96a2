#pragma once
// The mounted data archives: one table of entries for all of them, keyed by
// lower-case path with '\' separators. An entry that a later mount also holds
// is taken from the later archive.
#include <cstdint>
#include <map>
#include <string>

#include "engine/DatArchive.h"

extern std::uint8_t gArchivesMounted;                             // set by the first MountDatArchive
extern std::map<std::string, std::uint32_t> gArchiveHeaderSizes;  // by path as mounted
extern std::map<std::string, DatArchiveEntry> gArchiveEntries;

// 0 mounted; 1 the archive file is missing; -1 the archive is damaged (a bad
// header size, a directory that fails its digest, an entry or body outside
// its bounds): nothing of it is added.
int MountDatArchive(const std::string& path);

// Forgets every mount (a fresh start for tests and tools).
void ResetArchiveTable();
