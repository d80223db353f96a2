#pragma once
// The plug-in tabs of the viewer: every "*.zpx" of the plug-in folder and of
// its direct sub-folders, in load order, and the order of their tabs.
//
// Start-up: set gPluginFolder, PluginManager::LoadAll, build the tabs from
// gTabOrder. Exit: gViewerSettings->Flush, then PluginManager::UnloadAll.
#include <memory>
#include <string>
#include <vector>

#include "viewer/win32/PluginTab.h"

using PluginTabRef = std::shared_ptr<PluginTab>;

// In load order; a tab's index here is its plug-in position.
extern std::vector<PluginTabRef> gPluginTabs;
// Entry t: the plug-in position of tab index t.
extern std::vector<int> gTabOrder;
// The executable's folder followed by "\plugin".
extern std::string gPluginFolder;

// The ini section of a library: its path without the plug-in folder and the
// '\' after it (the file name, for the libraries of the start-up scan).
std::string PluginSectionName(const char* libraryPath);

class PluginManager {
 public:
  // Loads every library of the plug-in folder (depth 1), then orders the tabs.
  static void LoadAll();
  // 0 loaded and added; 1 a plug-in of this path is there already; else the
  // failure of PluginTab::Load (2, 3), and nothing is added.
  static int LoadOne(const char* path);
  // A drive-letter path is compared as it is, anything else as the plug-in
  // folder joined with it; ASCII letters without regard to case.
  static bool FindByPath(const char* name, int* position);
  // Priorities >= 0 sorted by (priority, load position), then the plug-ins
  // without one from the last loaded back; renumbered 0..n-1 in that order.
  static void OrderTabs();
  // Tab indexes by priority; a plug-in whose Load key is off gets none.
  static void BuildTabOrder();
  static bool TabPlugin(int tabIndex, int* position);
  static bool FindByPriority(int priority, int* position);
  // Drops every tab (each unloads its library).
  static void UnloadAll();
};
