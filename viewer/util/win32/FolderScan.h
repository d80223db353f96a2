#pragma once
// Listing the files under a folder that match wildcard patterns.
#include <windows.h>

#include <string>
#include <vector>

// One FindFirstFile search and its current entry.
class FindHandle {
 public:
  FindHandle() = default;
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;
  virtual void Forget() { open_ = false; }
  virtual void Close();
  virtual ~FindHandle() { Close(); }

  bool First(const char* pattern);
  bool Next();
  const WIN32_FIND_DATAA& Entry() const { return entry_; }

 private:
  WIN32_FIND_DATAA entry_ = {};
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool open_ = false;
};

// Fills list with the files of path that match one of the ';'-separated
// patterns (the folders, with foldersOnly), going maxDepth levels of
// sub-folders down (negative: every level). A file path is listed as itself.
// A folder's own entries come before those of its sub-folders. Answers the
// number listed.
int ScanPath(const char* path, std::vector<std::string>& list, const char* patterns, bool foldersOnly, int maxDepth);
