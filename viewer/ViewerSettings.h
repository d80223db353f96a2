#pragma once
// The settings store on the viewer's ini file: a typed read registers the
// variable and fills it from the file; Flush writes every registered
// variable back. The store does not own the variables: whoever registers
// one that dies before the flush (a plug-in tab discarded while loading)
// forgets it first. The program flushes explicitly at exit, before the
// plug-in tabs go.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "viewer/util/IniFile.h"

enum SettingKind { kIntSetting = 0, kBoolSetting = 1, kTextSetting = 2 };

struct SettingEntry {
  SettingKind kind = kIntSetting;
  std::int32_t* intValue = nullptr;
  bool* boolValue = nullptr;
  char* textValue = nullptr;
  std::size_t textSize = 0;

  const void* Variable() const;
};

class ViewerSettings : public IniFile {
 public:
  // Sets gViewerSettings; the destructor clears it (and does not flush).
  ViewerSettings(const char* name, bool asIs);
  ViewerSettings(const ViewerSettings&) = delete;
  ViewerSettings& operator=(const ViewerSettings&) = delete;
  ~ViewerSettings();

  void ReadInt(const char* section, const char* key, std::int32_t* variable, std::int32_t fallback);
  void ReadRangedInt(const char* section, const char* key, std::int32_t* variable, std::int32_t fallback,
                     std::int32_t min, std::int32_t max);
  void ReadBool(const char* section, const char* key, bool* variable, bool fallback);
  void ReadText(const char* section, const char* key, char* buffer, std::size_t size, const char* fallback);

  // Writes every registered variable, in ascending (section, key) byte order.
  void Flush() const;
  // Drops the registrations of the variables inside [begin, begin + size).
  void Forget(const void* begin, std::size_t size);

 private:
  // The first registration of a (section, key) is kept; a later variable is
  // filled but not written back.
  void Register(const char* section, const char* key, const SettingEntry& entry);

  std::map<std::pair<std::string, std::string>, SettingEntry> entries_;
};

extern ViewerSettings* gViewerSettings;
