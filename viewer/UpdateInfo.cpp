/*
 * Parses update information text into an ordered map keyed by upper-cased (section, key) pairs.
 * Lookups answer as text, as a number or with a fallback. Parse walks the lines once, carrying the
 * current section from header to header. Entries before any header fall under the empty section
 * name.
 */
#include "viewer/UpdateInfo.h"

#include <string_view>
#include <vector>

#include "viewer/util/TextUtil.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimTrailing(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Texts compared byte by byte as unsigned values; a proper prefix first.
int Compare(const std::string& a, const std::string& b) {
  // E.g. "AB" sorts before "ABC", and byte 0x81 after 'Z', since bytes compare unsigned.
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

UpdateInfoKey::UpdateInfoKey(const std::string& section, const std::string& key)
    : section_(ToUpperText(section.c_str())), key_(ToUpperText(key.c_str())) {}

bool UpdateInfoKey::Equals(const UpdateInfoKey& other) const {
  return section_ == other.section_ && key_ == other.key_;
}

bool UpdateInfoKey::Less(const UpdateInfoKey& other) const {
  int bySection = Compare(section_, other.section_);
  return bySection != 0 ? bySection < 0 : Compare(key_, other.key_) < 0;
}

void UpdateInfo::Parse(const char* bytes, std::size_t size) {
  values_.clear();
  std::vector<std::string> lines;
  // A null buffer is read as empty, so it yields no entries.
  SplitLines(bytes ? bytes : "", bytes ? size : 0, lines);
  std::string section;
  for (const std::string& whole : lines) {
    // A line counts up to its first NUL.
    std::string_view line(whole.c_str());
    std::size_t p = 0;
    while (p < line.size() && IsBlank(line[p])) ++p;
    if (p == line.size() || line[p] == ';') continue;
    if (line[p] == '[') {
      // The first character after '[' always belongs to the name.
      if (p + 1 == line.size()) continue;
      // The search for ']' starts after the first name character, so "[]]" names the section "]".
      std::size_t close = line.find(']', p + 2);
      if (close == std::string_view::npos) continue;
      std::string_view name = line.substr(p + 1, close - p - 1);
      // Only trailing blanks are trimmed: "[ Soft1 ]" names " Soft1".
      section = std::string(TrimTrailing(name));
      continue;
    }
    // The search starts after the key's first character, so "=a=b" gives the key "=a" and the
    // value "b".
    std::size_t equals = line.find('=', p + 1);
    if (equals == std::string_view::npos) continue;
    std::string_view key = TrimTrailing(line.substr(p, equals - p));
    std::size_t v = equals + 1;
    while (v < line.size() && IsBlank(line[v])) ++v;
    std::string_view value = TrimTrailing(line.substr(v));
    // An entry with an empty value is dropped, so GetText reports it as absent.
    if (value.empty()) continue;
    // emplace keeps an existing pair, so the first value of a repeated key wins.
    values_.emplace(UpdateInfoKey(section, std::string(key)), std::string(value));
  }
}

bool UpdateInfo::GetText(const char* section, const char* key, std::string* text) const {
  auto found = values_.find(UpdateInfoKey(section, key));
  if (found == values_.end()) return false;
  if (text) *text = found->second;
  return true;
}

std::int32_t UpdateInfo::GetInt(const char* section, const char* key, std::int32_t fallback) const {
  std::string value;
  if (!GetText(section, key, &value)) return fallback;
  // Through uint32 the 64-bit number keeps its low 32 bits; e.g. 4294967297 gives 1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ParseInt64(value.c_str(), false)));
}

std::string UpdateInfo::GetTextOr(const char* section, const char* key, const char* fallback) const {
  std::string value;
  return GetText(section, key, &value) ? value : std::string(fallback);
}
