/*
 * Loads a plug-in library into its tab, binds its entry points, reads the tab's settings section,
 * then asks the plug-in for its display name and its columns. Load keeps this order because
 * ReadColumns applies the column order text that ReadSettings read.
 */
#include "viewer/win32/PluginTab.h"

#include <cstdio>
#include <vector>

#include "viewer/ViewerSettings.h"
#include "viewer/win32/PluginManager.h"

namespace {

// A display name longer than this is taken for a broken plug-in.
constexpr int kLongestDisplayName = 4096;

}  // namespace

PluginTab::~PluginTab() {
  // Skipped when no settings store exists; the whole object's range is forgotten, so any field it
  // registered is covered.
  if (gViewerSettings) gViewerSettings->Forget(this, sizeof *this);
}

int PluginTab::Load(const char* libraryPath) {
  // A library that loaded but failed to bind is closed too, so a failed Load leaves nothing
  // loaded.
  if (!module.Load(libraryPath) || !module.Bind()) {
    module.Close();
    return 2;
  }
  path = libraryPath;
  ReadSettings(libraryPath);
  if (!ReadDisplayName()) return 3;
  ReadColumns();
  return 0;
}

bool PluginTab::ReadDisplayName() {
  // A first call without a buffer asks for the name's length; zero or less means the plug-in gives
  // no name, and the library's file name is used instead.
  int length = module.entry.GetPluginInfo(1, nullptr, 0);
  if (length <= 0) {
    displayName = FileNameOf(path.c_str(), true);
    return true;
  }
  if (length > kLongestDisplayName) return false;
  // One byte beyond the length holds the NUL; the last byte is forced to NUL after the call in
  // case the plug-in filled the whole buffer.
  std::vector<char> name(static_cast<std::size_t>(length) + 1, '\0');
  if (module.entry.GetPluginInfo(1, name.data(), length + 1) == 0) return false;
  name.back() = '\0';
  displayName = name.data();
  return true;
}

void PluginTab::ReadSettings(const char* libraryPath) {
  std::string section = PluginSectionName(libraryPath);
  const char* name = section.c_str();
  gViewerSettings->ReadInt(name, "Priority", &priority, -1);
  gViewerSettings->ReadBool(name, "Load", &loadFlag, true);
  gViewerSettings->ReadText(name, "ColumnPos", columnPositions, sizeof columnPositions, "");
  for (int i = 0; i < kRecentDirCount; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "RecentDir%d", i + 1);
    gViewerSettings->ReadText(name, key, recentDirs[i], sizeof recentDirs[i], "");
  }
}

bool PluginTab::ReloadModule() {
  if (module.Load(path.c_str()) && module.Bind()) return true;
  module.Close();
  return false;
}
