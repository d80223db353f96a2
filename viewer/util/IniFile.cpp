/*
 * Wraps one ini file path around the profile calls. Typed reads go through GetInt or ProfileText,
 * and typed writes all end in WriteText as text. An empty path turns reads into defaults and
 * writes into nothing.
 */
#include "viewer/util/IniFile.h"

#include <cstdio>
#include <vector>

#include "viewer/util/Cp932.h"
#include "viewer/util/IniProfile.h"
#include "viewer/util/PathText.h"

void IniFile::SetPath(const char* name, bool asIs) {
  // Short-circuit evaluation stops at the NUL of a one-byte name before name[2] is read.
  bool fullPath = name[0] != '\0' && name[1] == ':' && name[2] == '\\';
  path_ = asIs || fullPath ? std::string(name) : JoinPath(ProgramFolder().c_str(), name);
}

std::int32_t IniFile::GetInt(const char* section, const char* key, std::int32_t fallback) const {
  if (path_.empty()) return fallback;
  return ProfileInt(section, key, fallback, path_.c_str());
}

std::int32_t IniFile::GetRangedInt(const char* section, const char* key, std::int32_t fallback, std::int32_t min,
                                   std::int32_t max) const {
  std::int32_t value = GetInt(section, key, fallback);
  // Example: range 1..10, stored 20 and fallback 5 give 5.
  return min <= value && value <= max ? value : fallback;
}

bool IniFile::GetBool(const char* section, const char* key, bool fallback) const {
  return GetInt(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::GetText(const char* section, const char* key, char* buffer, std::size_t size,
                      const char* fallback) const {
  if (size == 0) return;
  if (path_.empty()) {
    buffer[0] = '\0';
    return;
  }
  // Read with room to spare, then cut at a character boundary.
  std::vector<char> value(size + 2);
  // The profile call may stop inside a double-byte character at its own limit. Reading two spare
  // bytes and then cutting with CopyText keeps the result within size bytes on a character
  // boundary.
  ProfileText(section, key, fallback ? fallback : "", value.data(), value.size(), path_.c_str());
  // Forces a terminator whatever the profile call left in the last byte.
  value.back() = '\0';
  CopyText(buffer, size, value.data());
}

void IniFile::WriteText(const char* section, const char* key, const char* text) const {
  if (path_.empty()) return;
  WriteProfileText(section, key, text ? text : "", path_.c_str());
}

void IniFile::WriteInt(const char* section, const char* key, std::int32_t value) const {
  // Sixteen bytes hold the longest int32 text, "-2147483648", together with its NUL.
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  WriteText(section, key, text);
}

void IniFile::WriteBool(const char* section, const char* key, bool value) const {
  WriteInt(section, key, value ? 1 : 0);
}
