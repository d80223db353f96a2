// The list menu's exports: the current tab's list as it is shown, to a CSV
// or an HTML file.
#include "viewer/ListExport.h"
#include "viewer/StartSettings.h"
#include "viewer/util/Cp932.h"
#include "viewer/win32/CommonDialogs.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/PluginTab.h"
#include "viewer/win32/SafeFile.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

// The shown columns in display order, the rows in their current order.
ListTable ReadList(const ListView& list) {
  // Every column of the list is read, in index order, with its title cut to the 1023 characters
  // that fit the buffer.
  ListTable table;
  const int columns = list.ColumnCount();
  for (int column = 0; column < columns; ++column) {
    char title[1024];
    list.ColumnTitle(column, title, sizeof title);
    table.titles.push_back(title);
  }
  // One buffer is reused for every cell. Each cell's text is copied into the table before the next
  // read.
  RefBuffer cell;
  for (int row = 0, rows = list.ItemCount(); row < rows; ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < columns; ++column) {
      list.GetItemText(row, column, cell);
      cells.push_back(cell.Text());
    }
    table.rows.push_back(std::move(cells));
  }
  return table;
}

}  // namespace

void ViewerWindow::ExportList(HWND window, bool html) {
  PluginTab* tab = CurrentTab();
  if (!tab) return;
  char path[kMaxPath] = {};
  // Each filter string has an embedded NUL and ends with the literal's own NUL, giving the double
  // NUL terminator that the save dialog's filter needs.
  bool chosen = html ? SaveFileDialog(window, path, sizeof path, "HTMLファイル(*.html;*.htm)\0*.html;*.htm\0", "html",
                                      gWindowSettings.lastDir, "HTMLで保存", 1)
                     : SaveFileDialog(window, path, sizeof path, "CSVファイル(*.csv)\0*.csv\0", "csv",
                                      gWindowSettings.lastDir, "CSVで保存", 1);
  if (!chosen) return;
  // The chosen folder is kept as lastDir before writing, so it is remembered even when the write
  // fails.
  CopyText(gWindowSettings.lastDir, PathDirectory(path).c_str());
  ListTable table = ReadList(tab->list);
  // The whole table is built as text first and then written in one call. A failure shows one error
  // box.
  if (!WriteFileReplacing(path, html ? ListToHtml(table) : ListToCsv(table))) {
    ViewerErrorBox("リストの保存に失敗しました。");
  }
}
