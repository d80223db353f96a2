#pragma once
// What the viewer knows of the common archiver DLLs: the table of known
// archivers, the four slots in use, which slots open a file of a given
// extension, and the texts the open dialog and the version dialog show.
#include <cstdint>
#include <string>
#include <vector>

struct ArchiverRow {
  int id;
  const char* dllName;
  const char* prefix;         // of every entry point's name
  const char* extensions;     // ';'-separated, without dots
  const char* extractOption;  // leads the extract command line
};

constexpr int kArchiverRowCount = 9;
extern const ArchiverRow kArchiverTable[kArchiverRowCount];

// The table ids in use, in slot order; every loop over archivers runs over
// these slots in this order.
constexpr int kArchiverSlotCount = 4;
constexpr int kEnabledArchivers[kArchiverSlotCount] = {0, 1, 2, 3};

// Rows whose id changes what the viewer sends.
constexpr int kLhaRowId = 0;  // told to hide its busy cursor
constexpr int kZipRowId = 1;  // '[' and ']' in member names are escaped
constexpr int kTarRowId = 2;  // members are looked up by walking the listing
constexpr int kGcaRowId = 3;  // extracts by way of the temporary folder

// The row of a slot; NULL outside 0 to 3.
const ArchiverRow* ArchiverSlotRow(int slot);
// The slot's row lists extension (ASCII letters without regard to case).
bool ArchiverSlotHasExtension(int slot, const char* extension);
// The slots, in order, whose rows list the extension of path.
std::vector<int> ArchiverSlotsFor(const char* path);
// The row's extensions as open-dialog patterns: "*.zip;*.jar".
std::string ArchiverPatterns(const ArchiverRow& row);

// "%u.%02u" of version / 100 and version % 100, followed by the letter of a
// sub-version of 100 or more (100-199 'a', 200-299 'b', ...). Only the low 16
// bits of either answer count; hasSubVersion false when the DLL has none.
std::string ArchiverVersionText(std::uint32_t version, bool hasSubVersion, std::uint32_t subVersion);
// The version dialog's line of one archiver (no line end): the DLL's name in
// 12 columns, a blank, then "Ver" and its version, or "-------" when it is
// not installed (version NULL).
std::string ArchiverVersionLine(const char* dllName, const std::string* version);
