#pragma once
// The viewer's registration for its maker's separate update-check tool, under
// the tool's shared key HKEY_CURRENT_USER\Software\Pollvex.
#include <windows.h>

#include <cstdint>

// Holder of one open registry key, closed by Close or at destruction.
class RegKey {
 public:
  RegKey() = default;
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;
  ~RegKey() { Close(); }

  // "Software\" + subPath unless subPath starts with it (ASCII case
  // ignored). Open never creates the key; Create makes every missing key on
  // the path. A key held before is closed first.
  bool Open(const char* subPath, HKEY root);
  bool Create(const char* subPath, HKEY root);
  void Close();
  bool SetDword(const char* name, std::uint32_t value);
  // The text with its NUL.
  bool SetString(const char* name, const char* text);
  HKEY Get() const { return key_; }

 private:
  // Keeps the key just opened when status says so; else holds none.
  bool Kept(LONG status);

  HKEY key_ = nullptr;
};

// Writes the maker's key (Author, InfoURL, DisplayHost) and the program's
// sub-key (Build, DistinctName, DisplayName and, when asked, FilePath) below
// the shared key. True when done or when the shared key does not exist (then
// nothing is written); false when a step failed (what was written stays).
bool RegisterForUpdateCheck(const char* distinctName, const char* displayName, std::uint32_t build, bool withFilePath);
