/*
 * Maps the four enabled slots to rows of the archiver table. From each row's ';'-separated
 * extension list it derives which slots open a path and which patterns the open dialog offers.
 * Every per-slot query goes through ArchiverSlotRow, which finds the row by its id rather than by
 * its place in the table, so reordering the table does not change a slot's archiver.
 */
#include "viewer/ArchiverTable.h"

#include <cstdio>

#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

const ArchiverRow kArchiverTable[kArchiverRowCount] = {
    {0, "UnLha32.dll", "Unlha", "lzh;lha", "-n1"},
    {1, "UnZip32.dll", "UnZip", "zip;jar", "--i"},
    {2, "Tar32.dll", "Tar", "tar;tgz;tbz;gz;bz2", "--display-dialog=0"},
    {3, "UnGCA32.dll", "UnGCA", "gca", "-sx0"},
    {4, "UnRar32.dll", "Unrar", "rar", "-q"},
    {5, "Cab32.dll", "Cab", "cab", "-i"},
    {6, "UnArj32j.dll", "Unarj", "arj", "-i"},
    {7, "Bga32.dll", "Bga", "bga;gza", ""},
    {8, "7-zip32.dll", "SevenZip", "7z", ""},
};

namespace {

// The list is split anew on each call; nothing is cached.
std::vector<std::string> Extensions(const ArchiverRow& row) {
  std::vector<std::string> extensions;
  SplitText(row.extensions, extensions, ';', 0);
  return extensions;
}

}  // namespace

const ArchiverRow* ArchiverSlotRow(int slot) {
  if (slot < 0 || slot >= kArchiverSlotCount) return nullptr;
  for (const ArchiverRow& row : kArchiverTable) {
    if (row.id == kEnabledArchivers[slot]) return &row;
  }
  return nullptr;
}

bool ArchiverSlotHasExtension(int slot, const char* extension) {
  const ArchiverRow* row = ArchiverSlotRow(slot);
  if (!row) return false;
  for (const std::string& listed : Extensions(*row)) {
    if (SameTextIgnoringCase(listed.c_str(), extension)) return true;
  }
  return false;
}

// A path whose extension no enabled row lists gets an empty vector; "x.gz" gets slot 2 only.
std::vector<int> ArchiverSlotsFor(const char* path) {
  const char* extension = PathExtension(path);
  std::vector<int> slots;
  for (int slot = 0; slot < kArchiverSlotCount; ++slot) {
    if (ArchiverSlotHasExtension(slot, extension)) slots.push_back(slot);
  }
  return slots;
}

std::string ArchiverPatterns(const ArchiverRow& row) {
  std::string patterns;
  for (const std::string& extension : Extensions(row)) {
    patterns += (patterns.empty() ? "*." : ";*.") + extension;
  }
  return patterns;
}

std::string ArchiverVersionText(std::uint32_t version, bool hasSubVersion, std::uint32_t subVersion) {
  version &= 0xFFFF;
  subVersion &= 0xFFFF;
  char text[32];
  // Example: version 291 gives "2.91"; with subVersion 150 the letter is 150 / 100 + 96, which is
  // 'a', so the text is "2.91a". A subVersion below 100 adds nothing.
  std::snprintf(text, sizeof text, "%u.%02u", version / 100, version % 100);
  std::string result = text;
  if (hasSubVersion && subVersion >= 100) result += static_cast<char>(subVersion / 100 + 96);
  return result;
}

std::string ArchiverVersionLine(const char* dllName, const std::string* version) {
  char name[64];
  std::snprintf(name, sizeof name, "%-12s ", dllName);
  return std::string(name) + (version ? "Ver" + *version : std::string("-------"));
}
