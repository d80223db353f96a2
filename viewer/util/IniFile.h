#pragma once
// One ini file read and written through the profile calls. With no path
// every read gives its default and every write does nothing.
#include <cstddef>
#include <cstdint>
#include <string>

class IniFile {
 public:
  // The name itself when asIs or when it is a full path ("X:\..."), else the
  // program's folder joined with the name.
  void SetPath(const char* name, bool asIs);
  const std::string& Path() const { return path_; }

  std::int32_t GetInt(const char* section, const char* key, std::int32_t fallback) const;
  // The value read when min <= value <= max, else the default (even one
  // outside the range).
  std::int32_t GetRangedInt(const char* section, const char* key, std::int32_t fallback, std::int32_t min,
                            std::int32_t max) const;
  bool GetBool(const char* section, const char* key, bool fallback) const;
  // At most size - 1 bytes and a NUL, never half a double-byte character.
  void GetText(const char* section, const char* key, char* buffer, std::size_t size, const char* fallback) const;

  void WriteText(const char* section, const char* key, const char* text) const;
  void WriteInt(const char* section, const char* key, std::int32_t value) const;
  void WriteBool(const char* section, const char* key, bool value) const;

 private:
  std::string path_;
};
