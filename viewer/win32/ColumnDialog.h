#pragma once
// The column dialog of one plug-in tab: the shown columns in display order on
// the left, the hidden ones on the right.
#include <windows.h>

#include <cstdint>
#include <vector>

class PluginTab;

class ColumnDialog {
 public:
  // order is filled from the tab's column order; true on OK, with the chosen
  // order in it (entry c: display position of column c, -1 hidden).
  static bool Run(HWND owner, const PluginTab& tab, std::vector<std::int32_t>& order);
};
