/*
 * Stores row keys in a vector whose positions are the rows' item data. A hash map sends each key's
 * folded text to the ascending indexes of its live keys. Add, Replace and Retire keep the map in
 * step with the vector, and Contains and IndexesOf look up through the same Folded form.
 */
#include "viewer/RowKeys.h"

#include <algorithm>

#include "viewer/util/TextUtil.h"

RowKey RowKey::Of(const RowSource& source) {
  RowKey key;
  key.path = source.path;
  key.archivePath = source.archivePath;
  key.member = source.member;
  return key;
}

std::string RowKey::Text() const { return member ? archivePath + "/" + path : path; }

std::string RowKeyList::Folded(const RowKey& key) {
  // A plain path typed with '/' never equals a member's key.
  return (key.member ? "m" : "f") + ToUpperText(key.Text().c_str());
}

int RowKeyList::Add(const RowKey& key) {
  int index = Count();
  // Add always appends the largest index, so pushing it at the back keeps each index list
  // ascending.
  keys_.push_back(key);
  index_[Folded(key)].push_back(index);
  return index;
}

void RowKeyList::Unindex(int index) {
  auto found = index_.find(Folded(keys_[index]));
  if (found == index_.end()) return;
  std::vector<int>& indexes = found->second;
  indexes.erase(std::remove(indexes.begin(), indexes.end(), index), indexes.end());
  if (indexes.empty()) index_.erase(found);
}

void RowKeyList::Replace(int index, const RowKey& key) {
  if (!At(index)) return;
  // A retired key was already removed from the map, so it is not unindexed twice.
  if (!keys_[index].retired) Unindex(index);
  keys_[index] = key;
  std::vector<int>& indexes = index_[Folded(key)];
  // A replaced index may land among higher ones, so it goes in at its sorted place.
  indexes.insert(std::upper_bound(indexes.begin(), indexes.end(), index), index);
}

void RowKeyList::Retire(int index) {
  if (!At(index) || keys_[index].retired) return;
  Unindex(index);
  keys_[index].retired = true;
}

const RowKey* RowKeyList::At(int index) const { return index >= 0 && index < Count() ? &keys_[index] : nullptr; }

bool RowKeyList::Contains(const RowKey& key) const { return index_.count(Folded(key)) != 0; }

std::vector<int> RowKeyList::IndexesOf(const RowKey& key) const {
  auto found = index_.find(Folded(key));
  return found == index_.end() ? std::vector<int>() : found->second;
}

void RowKeyList::Clear() {
  keys_.clear();
  index_.clear();
}
