#pragma once
// Listing the files under a folder, from the archives and from the disk.
#include <set>
#include <string>

using NameSet = std::set<std::string>;

// Adds every archive entry under folder (lower-case keys) and every disk file
// under it (ScanDiskFolder). Archive keys are lower-case while disk names keep
// their case, so one file can appear twice. Archives must have been mounted
// (or tried) first: listing before that is a usage fault that stops the
// program.
void ListFolder(const std::string& folder, NameSet& names);

// Adds folder + '\' + name for every file of a disk folder and, recursively,
// of its sub-folders, except sub-folders whose names begin with '.' and
// folders that are links (reparse points are never followed).
void ScanDiskFolder(const std::string& folder, NameSet& names);
