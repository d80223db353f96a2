/*
 * Collects file names under a folder: archive entries from a prefix range of the sorted
 * gArchiveEntries map, disk files from a recursive walk of the host folder.
 */
#include "engine/FolderListing.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/ArchiveTable.h"
#include "engine/HostFiles.h"
#include "engine/PathRules.h"

void ListFolder(const std::string& folder, NameSet& names) {
  if (gArchivesMounted == 0) {
    std::fputs("ListFolder before any archive was mounted\n", stderr);
    std::abort();
  }
  // The trailing backslash keeps folder "a\b" from matching entries of a sibling such as "a\bc";
  // the map's order keeps matches contiguous from lower_bound.
  const std::string prefix = EntryKeyOf(folder) + '\\';
  for (auto it = gArchiveEntries.lower_bound(prefix);
       it != gArchiveEntries.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    names.insert(it->first);
  ScanDiskFolder(folder, names);
}

void ScanDiskFolder(const std::string& folder, NameSet& names) {
  std::vector<HostFolderEntry> entries;
  // An unlistable folder adds nothing and is not reported.
  if (!ListHostFolder(DiskPathOf(folder), entries)) return;
  for (const HostFolderEntry& entry : entries) {
    // "." and ".." are skipped by name with every other dot folder.
    if (!entry.isFolder)
      names.insert(folder + '\\' + entry.name);
    else if (!entry.isLink && entry.name[0] != '.')
      ScanDiskFolder(folder + '\\' + entry.name, names);
  }
}
