/*
 * Keeps a tab's fixed array of recent folders free of doubles (compared ignoring case) and of
 * gaps. AddRecentFolder first removes doubles and compacts. It then removes the new folder and,
 * when asked, puts it back at the front. CompactRecentFolders closes the gaps that emptying
 * leaves.
 */
#include "viewer/RecentFolders.h"

#include <cstring>

#include "viewer/util/Cp932.h"
#include "viewer/util/TextUtil.h"

namespace {

void EmptyEntriesEqualTo(RecentFolderList& folders, int from, const char* folder) {
  for (int i = from; i < kRecentFolderCount; ++i) {
    if (SameTextIgnoringCase(folders[i], folder)) folders[i][0] = '\0';
  }
}

}  // namespace

void AddRecentFolder(RecentFolderList& folders, const char* folder, bool moveToFront) {
  if (std::strlen(folder) >= kMaxPath) return;
  if (SameTextIgnoringCase(folders[0], folder)) return;
  for (int i = 0; i < kRecentFolderCount; ++i) {
    // Each filled entry clears only its later doubles, so the earliest, newest copy survives.
    if (folders[i][0] != '\0') EmptyEntriesEqualTo(folders, i + 1, folders[i]);
  }
  CompactRecentFolders(folders);
  if (folder[0] == '\0') return;
  EmptyEntriesEqualTo(folders, 0, folder);
  CompactRecentFolders(folders);
  if (!moveToFront) return;
  // memmove because source and target overlap; the last entry is overwritten, so with a full list
  // the oldest folder drops off.
  std::memmove(folders[1], folders[0], sizeof folders[0] * (kRecentFolderCount - 1));
  CopyText(folders[0], folder);
}

void CompactRecentFolders(RecentFolderList& folders) {
  int kept = 0;
  for (int i = 0; i < kRecentFolderCount; ++i) {
    if (folders[i][0] == '\0') continue;
    if (i != kept) std::memcpy(folders[kept], folders[i], sizeof folders[i]);
    ++kept;
  }
  for (int i = kept; i < kRecentFolderCount; ++i) std::memset(folders[i], 0, sizeof folders[i]);
}

void ClearRecentFolder(RecentFolderList& folders, int index) {
  if (index >= 0 && index < kRecentFolderCount) std::memset(folders[index], 0, sizeof folders[index]);
}
