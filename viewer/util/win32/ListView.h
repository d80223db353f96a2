#pragma once
// Wrapper of a report list view: rows numbered with a running parameter, cell
// texts of any length, and sorting by one column's texts (first ascending,
// then each further sort of that column reversed).
#include <windows.h>
#include <commctrl.h>

#include "viewer/util/ListSort.h"
#include "viewer/util/RefBuffer.h"

class ListView {
 public:
  // A list attached before loses its rows and columns first.
  void Attach(HWND window);
  HWND Window() const { return window_; }

  int ItemCount() const;
  void InsertColumn(const char* title, int format, int width);
  void ColumnTitle(int column, char* buffer, int size) const;
  void DeleteAllColumns();
  int ColumnCount() const { return columnCount_; }

  // index < 0 appends; the new row's parameter is the next running number.
  int InsertItem(const char* text, int index);
  int InsertItemWithParam(const char* text, LPARAM parameter, int index);
  void SetItemText(int row, int column, const char* text);
  int ItemTextLength(int row, int column) const;
  // The whole cell text; one zero byte for an empty cell or indexes outside.
  void GetItemText(int row, int column, RefBuffer& text) const;
  // -1 for a row outside the list.
  LPARAM ItemParam(int row) const;
  // row < 0 deletes every row and restarts the running parameter.
  void DeleteItem(int row);

  void Sort(int column, ListSort mode);
  int SortColumn() const { return sortColumn_; }
  int SortDirection() const { return sortDirection_; }

  // last selected - first selected + 1 (0 when none), with both given out.
  int SelectedSpan(int* first, int* last) const;
  int FirstSelected() const;
  // last < 0 means first alone.
  void SetSelected(bool selected, int first, int last);
  void Select(int row);
  void ScrollToItem(int row);

  void SetExtendedStyle(DWORD bits, bool on);
  void SetFullRowSelect(bool on) { SetExtendedStyle(LVS_EX_FULLROWSELECT, on); }
  void SetCheckBoxes(bool on) { SetExtendedStyle(LVS_EX_CHECKBOXES, on); }
  void SetCheck(int row, bool checked);
  bool IsChecked(int row) const;

  // column < 0: every column. width >= 0, -1 (contents) and -2 (header) are
  // set as they are; any other negative width picks between -1 and -2 by
  // whether a cell is wider than the title and two average characters.
  void AutoSizeColumn(int column, int width);

 private:
  bool ValidRow(int row) const { return row >= 0 && row < ItemCount(); }
  bool ValidCell(int row, int column) const { return ValidRow(row) && column >= 0 && column < columnCount_; }

  int columnCount_ = 0;
  HWND window_ = nullptr;
  int sortColumn_ = -1;
  int sortDirection_ = 0;
  int nextItemParam_ = 0;
};
