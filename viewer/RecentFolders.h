#pragma once
// A tab's ten recent folders, entry 0 the newest, "" for an empty entry;
// folders compare without regard to the case of ASCII letters.
#include "viewer/util/PathText.h"

constexpr int kRecentFolderCount = 10;
using RecentFolderList = char[kRecentFolderCount][kMaxPath];

// Drops doubles and empty entries; then folder (when not empty) is removed
// and, with moveToFront, put first (the oldest entry falling off). Nothing
// happens when folder is entry 0 already, nor for a folder too long to keep.
void AddRecentFolder(RecentFolderList& folders, const char* folder, bool moveToFront);
// Moves the filled entries to the front, keeping their order.
void CompactRecentFolders(RecentFolderList& folders);
// Empties entry index (0 to 9).
void ClearRecentFolder(RecentFolderList& folders, int index);
