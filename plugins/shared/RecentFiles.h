#pragma once
// What a plug-in made of the files it was named lately, so that the calls
// the viewer makes for one file in a row (acceptance, then the list) read
// and decode it once. An entry is keyed by the file's full path, size and
// write time, taken before the file is read: once the file changes, its
// entry matches no more. Only a few entries are kept, the newest first.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

struct FileKey {
  std::string fullPath;
  std::uint64_t size = 0;
  FILETIME writeTime = {};

  // The key of the file now; false when it cannot be looked at or is a
  // folder.
  static bool Of(const char* path, FileKey& key);
  bool operator==(const FileKey& other) const;
};

template <class Value> class RecentFiles {
 public:
  static constexpr std::size_t kCapacity = 4;

  // NULL when no entry has this key; the value lives until the next Keep.
  const Value* Find(const FileKey& key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  // Replaces what was kept for the same path.
  void Keep(const FileKey& key, Value value) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->first.fullPath == key.fullPath) {
        entries_.erase(entry);
        break;
      }
    }
    entries_.emplace_front(key, std::move(value));
    if (entries_.size() > kCapacity) entries_.pop_back();
  }

 private:
  std::deque<std::pair<FileKey, Value>> entries_;
};
