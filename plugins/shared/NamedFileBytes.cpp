#include "plugins/shared/NamedFileBytes.h"

#include <cstring>

#include "plugins/shared/RecentFiles.h"
#include "viewer/util/win32/FileFacts.h"

namespace {

// Larger files are read as asked, every time.
constexpr std::uint64_t kKeptFileLimit = 256 * 1024;

RecentFiles<RefBuffer>& KeptFiles() {
  static RecentFiles<RefBuffer> files;
  return files;
}

// What ReadFileToRefBuffer gives of a file whose whole bytes are these.
bool TakeHead(const RefBuffer& whole, RefBuffer& buffer, std::uint32_t max, bool strict) {
  if (max == 0 || whole.Size() <= max) {
    if (whole.Size() < max && strict) return false;
    buffer = whole;
    return true;
  }
  RefBuffer head;
  if (!head.Allocate(max)) return false;
  std::memcpy(head.Data(), whole.Data(), max);
  buffer = head;
  return true;
}

}  // namespace

bool ReadNamedFile(const char* path, RefBuffer& buffer, std::uint32_t max, bool strict) {
  FileKey key;
  if (!FileKey::Of(path, key) || key.size == 0 || key.size > kKeptFileLimit) {
    return ReadFileToRefBuffer(path, buffer, max, strict);
  }
  RefBuffer read;
  const RefBuffer* whole = KeptFiles().Find(key);
  if (!whole) {
    if (!ReadFileToRefBuffer(path, read, 0, true)) return false;
    // A file that changed while it was read is not kept.
    if (read.Size() == key.size) KeptFiles().Keep(key, read);
    whole = &read;
  }
  return TakeHead(*whole, buffer, max, strict);
}
