// The ini file without Windows: read whole on every call, rewritten whole on
// every write, like the profile functions it stands in for.
#include "viewer/util/IniProfile.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "viewer/util/Cp932.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

namespace {

// Strips spaces, tabs and CRs at both ends; a text of nothing else gives an empty string, e.g. "
// \tkey \r" gives "key".
std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A missing or unreadable file reads as no lines; a CR ending a line is dropped, so CR LF and bare
// LF files read alike.
std::vector<std::string> ReadLines(const char* path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// "[ Name ]" matches the section "name": the text between the brackets is trimmed and compared
// ignoring ASCII case.
bool IsSection(const std::string& line, const char* section) {
  std::string trimmed = Trim(line);
  return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']' &&
         SameTextIgnoringCase(Trim(trimmed.substr(1, trimmed.size() - 2)).c_str(), section);
}

// Any line starting with '[' after trimming ends the section before it, even without a closing
// bracket.
bool IsAnySection(const std::string& line) {
  std::string trimmed = Trim(line);
  return !trimmed.empty() && trimmed.front() == '[';
}

// The line of key within section, or -1; *sectionEnd is the line after the
// section's last key (or -1 when the section is missing).
int FindKey(const std::vector<std::string>& lines, const char* section, const char* key, int* sectionEnd) {
  *sectionEnd = -1;
  bool inside = false;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    // Once inside the wanted section, the next header ends the search, leaving *sectionEnd after
    // that section's last key.
    if (IsAnySection(lines[i])) {
      if (inside) return -1;
      // The *sectionEnd test admits only the first section of that name; a later repeat of it is
      // passed over.
      inside = IsSection(lines[i], section) && *sectionEnd < 0;
      if (inside) *sectionEnd = i + 1;
      continue;
    }
    if (!inside) continue;
    // Lines without '=' (blanks, comments) are skipped and do not move *sectionEnd. With "[a]",
    // "x=1", "" and "[b]", *sectionEnd ends at 2, so a new key goes before the blank line.
    std::size_t equals = lines[i].find('=');
    if (equals == std::string::npos) continue;
    *sectionEnd = i + 1;
    if (SameTextIgnoringCase(Trim(lines[i].substr(0, equals)).c_str(), key)) return i;
  }
  return -1;
}

bool FindValue(const char* section, const char* key, const char* path, std::string& value) {
  std::vector<std::string> lines = ReadLines(path);
  int end = 0;
  int line = FindKey(lines, section, key, &end);
  if (line < 0) return false;
  // The value is what follows the first '=', trimmed, with one pair of matching quotes removed: k
  // = "a b" gives a b.
  value = Trim(lines[line].substr(lines[line].find('=') + 1));
  if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'')) {
    value = value.substr(1, value.size() - 2);
  }
  return true;
}

}  // namespace

int ProfileInt(const char* section, const char* key, int fallback, const char* path) {
  std::string value;
  // A missing key or an empty value gives fallback; any other text goes through ParseInt64 and is
  // cut to int, so "abc" gives 0, not fallback.
  if (!FindValue(section, key, path, value) || value.empty()) return fallback;
  return static_cast<int>(ParseInt64(value.c_str(), false));
}

void ProfileText(const char* section, const char* key, const char* fallback, char* buffer, std::size_t size,
                 const char* path) {
  std::string value;
  // A missing key gives fallback, or an empty text when fallback is null.
  if (!FindValue(section, key, path, value)) value = fallback ? fallback : "";
  CopyText(buffer, size, value.c_str());
}

void WriteProfileText(const char* section, const char* key, const char* text, const char* path) {
  std::vector<std::string> lines = ReadLines(path);
  int end = 0;
  int line = FindKey(lines, section, key, &end);
  // The key is written as the caller spells it, and a null text writes an empty value.
  std::string entry = std::string(key) + "=" + (text ? text : "");
  // An existing line is replaced whole, losing its spacing; a key missing from an existing section
  // goes after that section's last key; a missing section is appended at the end of the file with
  // the key.
  if (line >= 0) {
    lines[line] = entry;
  } else if (end >= 0) {
    lines.insert(lines.begin() + end, entry);
  } else {
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(entry);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Every line, the last included, is written back ending in CR LF.
  for (const std::string& each : lines) out << each << "\r\n";
}

std::string ProgramFolder() {
  char path[kMaxPath] = {};
  // readlink does not add a NUL; the zeroed buffer and the size less one keep the path terminated.
  // A failure gives ".".
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? PathDirectory(path) : std::string(".");
}
