#include "plugins/shared/NamedFileBytes.h"

#include <cstring>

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

NamedFileBytes::NamedFileBytes(const char* path) : path_(path) {
  keepable_ = FileKey::Of(path, key_) && key_.size != 0 && key_.size <= kKeptFileLimit;
}

bool NamedFileBytes::Read(RefBuffer& buffer, std::uint32_t max, bool strict) {
  if (!keepable_) return ReadFileToRefBuffer(path_, buffer, max, strict);
  if (whole_.Empty()) {
    if (const RefBuffer* kept = KeptFiles().Find(key_)) {
      whole_ = *kept;
    } else {
      RefBuffer read;
      if (!ReadFileToRefBuffer(path_, read, 0, true)) return false;
      // A file that changed while it was read is not kept.
      if (read.Size() == key_.size) KeptFiles().Keep(key_, read);
      whole_ = read;
    }
  }
  return TakeHead(whole_, buffer, max, strict);
}
