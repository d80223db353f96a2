/*
 * Routes one file by asking each tab in order whether it lists the file, then whether it accepts
 * it, and records the open operation's first receiving tab.
 */
#include "viewer/TabRouting.h"

RouteResult RouteToTabs(TabRoute& route, int& firstReceivingTab) {
  RouteResult result;
  const int count = route.TabCount();
  for (int tab = 0; tab < count && result.tab < 0; ++tab) {
    int row = route.FindRow(tab);
    if (row >= 0) {
      result.tab = tab;
      result.row = row;
    }
  }
  for (int tab = 0; tab < count && result.tab < 0; ++tab) {
    if (route.AddRow(tab)) result.tab = tab;
  }
  if (result.tab >= 0 && firstReceivingTab < 0) {
    firstReceivingTab = result.tab;
    // A row found again is selected; a newly added row is not.
    result.selectRow = result.row >= 0;
  }
  return result;
}
