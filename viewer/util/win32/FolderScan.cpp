/*
 * Lists file system entries for ScanPath. FindHandle wraps one FindFirstFile/FindNextFile search
 * and its current entry. ScanFolderLevel walks one folder with it and collects the sub-folders. It
 * closes its search before going down into them, so only one search is open at any moment.
 */
#include "viewer/util/win32/FolderScan.h"

#include <cstring>

#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"
#include "viewer/util/Wildcard.h"

void FindHandle::Close() {
  // open_ guards FindClose, so closing twice or never opened does nothing.
  if (open_) FindClose(handle_);
  open_ = false;
}

bool FindHandle::First(const char* pattern) {
  Close();
  handle_ = FindFirstFileA(pattern, &entry_);
  open_ = handle_ != INVALID_HANDLE_VALUE;
  return open_;
}

// False when no search is open or no entry is left.
bool FindHandle::Next() { return open_ && FindNextFileA(handle_, &entry_); }

namespace {

// list is the caller's vector, filled in place; the patterns are split once for the whole walk.
struct ScanRequest {
  std::vector<std::string>& list;
  std::vector<std::string> patterns;
  bool foldersOnly;
  int maxDepth;
};

void ScanFolderLevel(const std::string& folder, ScanRequest& request, int depth) {
  std::vector<std::string> subFolders;
  FindHandle search;
  for (bool found = search.First(JoinPath(folder.c_str(), "*.*").c_str()); found; found = search.Next()) {
    const WIN32_FIND_DATAA& entry = search.Entry();
    if (std::strcmp(entry.cFileName, ".") == 0 || std::strcmp(entry.cFileName, "..") == 0) continue;
    std::string path = JoinPath(folder.c_str(), entry.cFileName);
    // A path that would not fit the viewer's path fields is left out whole.
    if (path.size() >= kMaxPath) continue;
    // Patterns are matched against the bare name, not the joined path.
    bool matches = MatchesAnyPattern(entry.cFileName, request.patterns);
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      // Junctions and symbolic links to folders can loop back up the tree.
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
      if (request.foldersOnly && matches) request.list.push_back(path);
      // maxDepth 0 collects no sub-folders at all.
      if (request.maxDepth != 0) subFolders.push_back(path);
    } else if (!request.foldersOnly && matches) {
      request.list.push_back(path);
    }
  }
  search.Close();
  // With maxDepth 1, depth 0 goes on (1 > 1 fails) and depth 1 stops (2 > 1), so one level of
  // sub-folders is read; a negative maxDepth never stops.
  if (request.maxDepth >= 0 && depth + 1 > request.maxDepth) return;
  for (const std::string& subFolder : subFolders) ScanFolderLevel(subFolder, request, depth + 1);
}

}  // namespace

int ScanPath(const char* path, std::vector<std::string>& list, const char* patterns, bool foldersOnly, int maxDepth) {
  list.clear();
  ScanRequest request{list, {}, foldersOnly, maxDepth};
  // Empty pieces are dropped; with no pattern left nothing in a folder matches.
  SplitText(patterns, request.patterns, ';', 0);
  DWORD attributes = GetFileAttributesA(path);
  // A missing path answers 0 with list emptied.
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    list.emplace_back(path);
    return 1;
  }
  ScanFolderLevel(path, request, 0);
  return static_cast<int>(list.size());
}
