#pragma once
// The settings sheet of the main window (general, plug-in and update pages).
#include <windows.h>

#include <vector>

// What the plug-in page changed for one plug-in (indexed by plug-in position),
// for the settings command to refresh afterwards.
struct PluginSettingsFlags {
  bool rowsChanged = false;
  bool columnsChanged = false;
};
extern std::vector<PluginSettingsFlags> gPluginSettingsFlags;

class SettingsSheet {
 public:
  // Runs the sheet modally; true when a page applied changes.
  static bool Run(HWND owner, const char* caption);
};
