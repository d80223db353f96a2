/*
 * Keeps the loaded plug-ins in gPluginTabs in load order and derives gTabOrder from them. LoadAll
 * scans the folder and calls LoadOne for each library. OrderTabs then renumbers the priorities
 * 0..n-1, and BuildTabOrder walks those priorities upward, giving tab indexes only to plug-ins
 * whose loadFlag is set. Lookups by path and by priority are linear scans over gPluginTabs.
 */
#include "viewer/win32/PluginManager.h"

#include <algorithm>
#include <utility>

#include "viewer/util/TextUtil.h"
#include "viewer/util/win32/FolderScan.h"

std::vector<PluginTabRef> gPluginTabs;
std::vector<int> gTabOrder;
std::string gPluginFolder;

std::string PluginSectionName(const char* libraryPath) {
  std::string path(libraryPath);
  std::string prefix = gPluginFolder + "\\";
  // The size must be strictly greater, so the folder path alone never matches. For example, with
  // the folder C:\v\plugin, the path c:\v\plugin\sub\a.zpx yields "sub\a.zpx".
  bool inFolder =
      path.size() > prefix.size() && SameTextIgnoringCase(path.substr(0, prefix.size()).c_str(), prefix.c_str());
  // A library from elsewhere is named by its file name.
  return inFolder ? path.substr(prefix.size()) : FileNameOf(libraryPath, true);
}

void PluginManager::LoadAll() {
  std::vector<std::string> paths;
  ScanPath(gPluginFolder.c_str(), paths, "*.zpx", false, 1);
  for (const std::string& path : paths) LoadOne(path.c_str());
  if (!paths.empty()) OrderTabs();
}

int PluginManager::LoadOne(const char* path) {
  int position = 0;
  // The same path is never loaded twice; position is filled but not used here.
  if (FindByPath(path, &position)) return 1;
  auto tab = std::make_shared<PluginTab>();
  int result = tab->Load(path);
  if (result != 0) return result;
  // A plug-in whose Load key is off stays in the list so the settings page can offer it, but its
  // library is unloaded.
  if (!tab->loadFlag) tab->UnloadModule();
  gPluginTabs.push_back(std::move(tab));
  return 0;
}

bool PluginManager::FindByPath(const char* name, int* position) {
  std::string wanted = HasDriveLetter(name) ? std::string(name) : gPluginFolder + "\\" + name;
  for (std::size_t i = 0; i < gPluginTabs.size(); ++i) {
    if (SameTextIgnoringCase(gPluginTabs[i]->path.c_str(), wanted.c_str())) {
      *position = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

void PluginManager::OrderTabs() {
  std::vector<std::pair<int, int>> ranked;  // {priority, position}
  std::vector<int> unranked;
  for (int position = 0; position < static_cast<int>(gPluginTabs.size()); ++position) {
    int priority = gPluginTabs[position]->priority;
    if (priority >= 0) {
      ranked.emplace_back(priority, position);
    } else {
      unranked.push_back(position);
    }
  }
  // Pairs sort by priority, then by position, so equal priorities keep their load order.
  std::sort(ranked.begin(), ranked.end());
  std::vector<int> order;
  for (const auto& pair : ranked) order.push_back(pair.second);
  // Reversed. For example, priorities {2, -1, 0, -1} at positions 0..3 give the order 2, 0, 3, 1,
  // which become priorities 0, 1, 2, 3 for those positions.
  order.insert(order.end(), unranked.rbegin(), unranked.rend());
  for (int number = 0; number < static_cast<int>(order.size()); ++number) {
    gPluginTabs[order[number]]->priority = number;
  }
  BuildTabOrder();
}

void PluginManager::BuildTabOrder() {
  gTabOrder.clear();
  int position = 0;
  // The loop stops at the first missing priority, so it relies on the contiguous 0..n-1 numbering
  // that OrderTabs produces.
  for (int priority = 0; FindByPriority(priority, &position); ++priority) {
    PluginTab& tab = *gPluginTabs[position];
    // A plug-in that is switched off still uses up a priority but gets no tab; its tabIndex
    // becomes -1.
    if (!tab.loadFlag) {
      tab.tabIndex = -1;
      continue;
    }
    tab.tabIndex = static_cast<int>(gTabOrder.size());
    gTabOrder.push_back(position);
  }
}

bool PluginManager::TabPlugin(int tabIndex, int* position) {
  // Any out-of-range index, including -1, answers false and leaves position unchanged.
  if (tabIndex < 0 || tabIndex >= static_cast<int>(gTabOrder.size())) return false;
  *position = gTabOrder[tabIndex];
  return true;
}

bool PluginManager::FindByPriority(int priority, int* position) {
  for (std::size_t i = 0; i < gPluginTabs.size(); ++i) {
    if (gPluginTabs[i]->priority == priority) {
      *position = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

void PluginManager::UnloadAll() {
  // The tab order is cleared first so that none of its entries refers into the emptied list.
  gTabOrder.clear();
  gPluginTabs.clear();
}
