/*
 * Keeps a map from (section, key) to the address and kind of a caller's variable. The Read calls
 * each register the variable, then fill it from the ini file, falling back to a default. Flush
 * later writes each registered variable's current value back, and Forget drops the entries whose
 * variables lie in a given memory range. The constructor publishes the store through
 * gViewerSettings, and the destructor withdraws it.
 */
#include "viewer/ViewerSettings.h"

#include <cstring>
#include <functional>
#include <string>

ViewerSettings* gViewerSettings = nullptr;

// Gives the one pointer that matches kind, so that Forget can test a variable's address whatever
// its type.
const void* SettingEntry::Variable() const {
  switch (kind) {
    case kIntSetting: return intValue;
    case kBoolSetting: return boolValue;
    case kTextSetting: return textValue;
  }
  return nullptr;
}

ViewerSettings::ViewerSettings(const char* name, bool asIs) {
  SetPath(name, asIs);
  gViewerSettings = this;
}

ViewerSettings::~ViewerSettings() {
  // Clears the global only while it still points here, so a later store that took it over keeps
  // it.
  if (gViewerSettings == this) gViewerSettings = nullptr;
}

void ViewerSettings::Register(const char* section, const char* key, const SettingEntry& entry) {
  entries_.emplace(std::make_pair(std::string(section), std::string(key)), entry);
}

// The entry keeps its default kind, kIntSetting, so only the int pointer is set.
void ViewerSettings::ReadInt(const char* section, const char* key, std::int32_t* variable, std::int32_t fallback) {
  SettingEntry entry;
  entry.intValue = variable;
  Register(section, key, entry);
  *variable = GetInt(section, key, fallback);
}

// A stored value outside min..max reads as the fallback, so the next Flush writes the fallback
// over it.
void ViewerSettings::ReadRangedInt(const char* section, const char* key, std::int32_t* variable, std::int32_t fallback,
                                   std::int32_t min, std::int32_t max) {
  SettingEntry entry;
  entry.intValue = variable;
  Register(section, key, entry);
  *variable = GetRangedInt(section, key, fallback, min, max);
}

void ViewerSettings::ReadBool(const char* section, const char* key, bool* variable, bool fallback) {
  SettingEntry entry;
  entry.kind = kBoolSetting;
  entry.boolValue = variable;
  Register(section, key, entry);
  *variable = GetBool(section, key, fallback);
}

void ViewerSettings::ReadText(const char* section, const char* key, char* buffer, std::size_t size,
                              const char* fallback) {
  SettingEntry entry;
  entry.kind = kTextSetting;
  entry.textValue = buffer;
  entry.textSize = size;
  Register(section, key, entry);
  GetText(section, key, buffer, size, fallback);
}

void ViewerSettings::Flush() const {
  if (Path().empty()) return;
  // The map iterates in key order, so the file is written one section at a time in sorted order.
  for (const auto& [name, entry] : entries_) {
    const char* section = name.first.c_str();
    const char* key = name.second.c_str();
    switch (entry.kind) {
      case kIntSetting: WriteInt(section, key, *entry.intValue); break;
      case kBoolSetting: WriteBool(section, key, *entry.boolValue); break;
      case kTextSetting:
        // The buffer may have lost its NUL at run time: write what it holds.
        WriteText(section, key, std::string(entry.textValue, strnlen(entry.textValue, entry.textSize)).c_str());
        break;
    }
  }
}

void ViewerSettings::Forget(const void* begin, std::size_t size) {
  // std::less gives a total order even for pointers into unrelated objects, which the raw <
  // operator does not promise.
  std::less<const void*> before;
  const void* end = static_cast<const char*>(begin) + size;
  for (auto it = entries_.begin(); it != entries_.end();) {
    const void* variable = it->second.Variable();
    // The range is half-open, so a variable starting exactly at end stays registered.
    bool inside = !before(variable, begin) && before(variable, end);
    // erase returns the following iterator, so the loop never advances past an erased element.
    it = inside ? entries_.erase(it) : std::next(it);
  }
}
