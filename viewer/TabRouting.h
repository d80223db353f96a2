#pragma once
// Which tab an opened file (or archive member) goes to: a file belongs to at
// most one tab. The first tab in tab order that lists it already keeps it;
// otherwise the first tab whose plug-in accepts it gets a new row.
class TabRoute {
 public:
  virtual ~TabRoute() = default;
  virtual int TabCount() const = 0;
  // The list row of the tab that shows the file, -1 when it has none.
  virtual int FindRow(int tab) = 0;
  // Offers the file to the tab; true when the tab made a row for it.
  virtual bool AddRow(int tab) = 0;
};

struct RouteResult {
  int tab = -1;  // the tab that lists the file now, -1: none took it
  int row = -1;  // its row when it was listed before, else -1
  // The tab is the first of this open operation to receive a file, and the
  // row it listed before is to be brought into sight and selected.
  bool selectRow = false;
};

// firstReceivingTab, -1 at the start of an open operation, becomes the tab
// of the first file that finds or makes a row.
RouteResult RouteToTabs(TabRoute& route, int& firstReceivingTab);
