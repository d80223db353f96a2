/*
 * Keeps the ordered list of .spi paths, each with an enabled flag, and moves it to and from one
 * ini section as numbered keys. Load reads keys until the first one that does not hold a flag, a
 * colon and a path. Save writes an empty key after the last row so that Load stops in the same
 * place.
 */
#include "plugins/picbridge/SusieRegistry.h"

#include <cstdio>
#include <cstring>

#include "viewer/util/IniFile.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

const char kSusieRegistryFile[] = "qorvix_zpx.ini";

namespace {

const char kSusieRegistrySection[] = "picbridge.zpx";

std::string KeyName(std::size_t number) {
  char key[32];
  std::snprintf(key, sizeof key, "Plugin%u", static_cast<unsigned>(number));
  return key;
}

}  // namespace

void SusieRegistry::Append(bool enabled, const char* path) {
  SusieRegistryEntry entry;
  entry.enabled = enabled;
  entry.path.AssignText(path);
  rows_.push_back(entry);
}

void SusieRegistry::Load(const IniFile& ini) {
  rows_.clear();
  for (std::size_t n = 1;; ++n) {
    char value[kMaxPath];
    ini.GetText(kSusieRegistrySection, KeyName(n).c_str(), value, sizeof value, "");
    bool flagged = (value[0] == '0' || value[0] == '1') && value[1] == ':';
    // Example: "1:C:\a.spi" becomes an enabled row with the path "C:\a.spi", while "1:" alone or
    // an empty value ends the list; an unregistrable path is skipped but the numbering goes on.
    if (std::strlen(value) <= 2 || !flagged) return;
    if (IsRegistrablePath(value + 2)) Append(value[0] == '1', value + 2);
  }
}

void SusieRegistry::Save(const IniFile& ini) const {
  std::size_t n = 0;
  for (const SusieRegistryEntry& row : rows_) {
    std::string value = (row.enabled ? "1:" : "0:") + std::string(row.Path());
    ini.WriteText(kSusieRegistrySection, KeyName(++n).c_str(), value.c_str());
  }
  // With no rows this writes an empty Plugin1, so a later Load finds nothing.
  ini.WriteText(kSusieRegistrySection, KeyName(n + 1).c_str(), "");
}

bool IsRegistrablePath(const char* path) {
  // path[2] must be a separator, so a drive-relative "C:a.spi" is refused.
  bool drive = HasDriveLetter(path) && (path[2] == '\\' || path[2] == '/');
  bool network = path[0] == '\\' && path[1] == '\\';
  return (drive || network) && SameTextIgnoringCase(PathExtension(path), "spi");
}
