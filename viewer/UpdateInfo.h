#pragma once
// The update information file of the maker's server (update.inf): CP932
// lines of "[section]" headers and "key=value" entries, ';' comments. Section
// names and keys match without regard to ASCII case; the first value of a
// (section, key) counts.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "viewer/util/RefBuffer.h"

// A (section, key) pair, both upper-cased (ASCII letters only).
class UpdateInfoKey {
 public:
  UpdateInfoKey(const std::string& section, const std::string& key);
  bool Equals(const UpdateInfoKey& other) const;
  // Section first, then key, byte by byte as unsigned values.
  bool Less(const UpdateInfoKey& other) const;

 private:
  std::string section_;
  std::string key_;
};

class UpdateInfo {
 public:
  // Rebuilds the map from the buffer's bytes (its whole size); a buffer
  // that is no update information simply yields no entries.
  void Parse(const RefBuffer& bytes) { Parse(bytes.Text(), bytes.Size()); }
  void Parse(const char* bytes, std::size_t size);

  // True and the value (when text is given) for a present pair; text is
  // untouched otherwise.
  bool GetText(const char* section, const char* key, std::string* text) const;
  // The value's leading decimal number (blanks and one sign allowed, 0
  // without digits, the low 32 bits of a longer one); fallback when absent.
  std::int32_t GetInt(const char* section, const char* key, std::int32_t fallback) const;
  std::string GetTextOr(const char* section, const char* key, const char* fallback) const;

 private:
  struct KeyOrder {
    bool operator()(const UpdateInfoKey& a, const UpdateInfoKey& b) const { return a.Less(b); }
  };
  std::map<UpdateInfoKey, std::string, KeyOrder> values_;
};
