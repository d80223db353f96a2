/*
 * Builds the keys of the recent-file cache from a file's full path, size and write time, and
 * compares them.
 */
#include "plugins/shared/RecentFiles.h"

#include "viewer/util/win32/FileFacts.h"

bool FileKey::Of(const char* path, FileKey& key) {
  char full[MAX_PATH * 2];
  DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
  FileStamp stamp;
  // A return value of at least the buffer size is the size that would have been needed, so the
  // path did not fit.
  if (length == 0 || length >= sizeof full || !ReadFileStamp(path, stamp)) return false;
  key.fullPath.assign(full, length);
  key.size = stamp.size;
  key.writeTime = stamp.times[kWriteTime];
  return true;
}

bool FileKey::operator==(const FileKey& other) const {
  // All three parts must agree. A file rewritten under the same path matches no more once its size
  // or write time changes.
  return size == other.size && CompareFileTime(&writeTime, &other.writeTime) == 0 && fullPath == other.fullPath;
}
