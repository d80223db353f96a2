#pragma once
// The keys of a tab's rows: each list row carries the index of its key as its
// item data. Keys are looked up through a hash index of their case-folded
// text (ASCII letters without regard to case), so that checking each new row
// against the list stays cheap for tens of thousands of rows.
#include <string>
#include <unordered_map>
#include <vector>

#include "viewer/RowSource.h"

struct RowKey {
  std::string path;         // the file, or the member's name
  std::string archivePath;  // for a member
  bool member = false;
  bool retired = false;  // names no row any more

  static RowKey Of(const RowSource& source);
  std::string Text() const;
};

class RowKeyList {
 public:
  // Appends; answers the new key's index.
  int Add(const RowKey& key);
  void Replace(int index, const RowKey& key);
  // The row of this key is gone: the key no longer matches anything.
  void Retire(int index);
  // NULL for an index outside the list.
  const RowKey* At(int index) const;
  int Count() const { return static_cast<int>(keys_.size()); }
  bool Contains(const RowKey& key) const;
  // Indexes of the live keys equal to key, ascending.
  std::vector<int> IndexesOf(const RowKey& key) const;
  void Clear();

 private:
  static std::string Folded(const RowKey& key);
  void Unindex(int index);

  std::vector<RowKey> keys_;
  std::unordered_map<std::string, std::vector<int>> index_;
};
