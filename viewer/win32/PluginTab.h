#pragma once
// One plug-in library and what the viewer keeps for it: its settings section,
// its binding and its display name. (Columns, rows and the list view of the
// tab build on this.)
#include <cstdint>
#include <string>

#include "viewer/util/PathText.h"
#include "viewer/win32/PluginModule.h"

class PluginTab {
 public:
  static constexpr int kRecentDirCount = 10;

  PluginTab() = default;
  PluginTab(const PluginTab&) = delete;
  PluginTab& operator=(const PluginTab&) = delete;
  // Forgets its settings (a tab discarded while loading writes nothing at
  // exit) and unloads its library. Every variable a tab registers with the
  // settings store is therefore a field of the tab itself.
  ~PluginTab();

  // 0 loaded; 2 the library did not load or bind; 3 the display-name query
  // failed.
  int Load(const char* path);
  // Priority, Load, ColumnPos and RecentDir1..10 of the library's section.
  void ReadSettings(const char* path);
  // Loads the library again from the tab's path and binds it; false (and
  // nothing bound) when that fails.
  bool ReloadModule();
  void UnloadModule() { module.Close(); }

  bool loadFlag = false;
  std::int32_t priority = -1;
  char recentDirs[kRecentDirCount][kMaxPath] = {};
  char columnPositions[kMaxPath] = {};
  std::int32_t tabIndex = -1;
  std::string path;
  std::string displayName;
  PluginModule module;

 private:
  bool ReadDisplayName();
};
