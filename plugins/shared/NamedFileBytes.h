#pragma once
// How the export skeleton reads a file the viewer names, within one export
// call: as ReadFileToRefBuffer does, except that the file is looked up once
// and a small file is read whole once and kept among the recent files, so
// that its head for IsSupported, its head and its whole bytes for the export
// that follows all come from one reading.
#include <cstdint>

#include "plugins/shared/RecentFiles.h"
#include "viewer/util/RefBuffer.h"

class NamedFileBytes {
 public:
  // Looks the file up; path must outlive the object.
  explicit NamedFileBytes(const char* path);

  const char* Path() const { return path_; }
  // As ReadFileToRefBuffer (path, buffer, max, strict).
  bool Read(RefBuffer& buffer, std::uint32_t max, bool strict);

 private:
  const char* path_;
  FileKey key_;
  bool keepable_ = false;  // looked up, not empty and small enough to keep
  RefBuffer whole_;        // once read or found among the kept files
};
