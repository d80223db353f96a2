#pragma once
// The settings sheet of the main window: the general page, the plug-in page
// and the update page, without an Apply button. A page applies its values
// when the sheet is closed with OK, and only when it has been shown.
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
  // Every page calls this after applying.
  static void MarkChanged();
};

// The pages' dialog procedures.
INT_PTR CALLBACK GeneralPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PluginPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK UpdatePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
