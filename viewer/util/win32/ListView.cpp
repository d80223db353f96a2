/*
 * Drives a report list view through LVM_ messages. It tracks the column count, the sort column and
 * direction, and the lParam of the next item. InsertItem gives each row a fresh lParam, and Sort
 * keys each row's text by that lParam in a SortPass. LVM_SORTITEMS then hands those lParams to
 * CompareRows. Clearing all rows or all columns resets the counter and the sort state.
 */
#include "viewer/util/win32/ListView.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// What one LVM_SORTITEMS pass compares: every row's key read beforehand.
struct SortPass {
  std::unordered_map<LPARAM, SortKey> keys;
  ListSort mode;
  int direction;
};

// lstrcmpA orders texts by the user's locale.
int LocaleTextOrder(const char* a, const char* b) { return lstrcmpA(a, b); }

int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM context) {
  auto* pass = reinterpret_cast<const SortPass*>(context);
  int order = CompareSortKeys(pass->keys.at(first), pass->keys.at(second), pass->mode, LocaleTextOrder);
  // Ties fall back on lParam, which is insertion order for rows added through InsertItem, so equal
  // keys keep the same order whatever the control's sort does.
  if (order == 0) order = (first > second) - (first < second);  // a stable, repeatable order
  // A falling sort negates the whole order, ties included.
  return pass->direction < 0 ? -order : order;
}

}  // namespace

void ListView::Attach(HWND window) {
  if (!window) return;
  // A null window is ignored; moving from a held window first clears that window's rows and
  // columns.
  if (window_) DeleteAllColumns();
  window_ = window;
  columnCount_ = 0;
  sortColumn_ = -1;
  sortDirection_ = 0;
  nextItemParam_ = 0;
  SetExtendedStyle(LVS_EX_INFOTIP, true);
}

int ListView::ItemCount() const { return static_cast<int>(SendMessageA(window_, LVM_GETITEMCOUNT, 0, 0)); }

void ListView::InsertColumn(const char* title, int format, int width) {
  LVCOLUMNA column = {};
  column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  column.fmt = format;
  column.cx = width;
  column.pszText = const_cast<char*>(title);
  // Columns are appended at columnCount_, so the count holds only for columns added through this
  // method.
  column.iSubItem = columnCount_;
  SendMessageA(window_, LVM_INSERTCOLUMNA, columnCount_, reinterpret_cast<LPARAM>(&column));
  ++columnCount_;
}

void ListView::ColumnTitle(int column, char* buffer, int size) const {
  if (size <= 0) return;
  buffer[0] = '\0';
  LVCOLUMNA info = {};
  info.mask = LVCF_TEXT;
  info.pszText = buffer;
  info.cchTextMax = size;
  SendMessageA(window_, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
  // The last byte is forced to NUL whatever the control wrote.
  buffer[size - 1] = '\0';
}

void ListView::DeleteAllColumns() {
  SendMessageA(window_, LVM_DELETEALLITEMS, 0, 0);
  // Column 0 is deleted columnCount_ times; the others shift left each time.
  for (int i = 0; i < columnCount_; ++i) SendMessageA(window_, LVM_DELETECOLUMN, 0, 0);
  columnCount_ = 0;
  sortColumn_ = -1;
  sortDirection_ = 0;
  nextItemParam_ = 0;
}

// The counter is used, then incremented: rows get 0, 1, 2 and so on.
int ListView::InsertItem(const char* text, int index) { return InsertItemWithParam(text, nextItemParam_++, index); }

int ListView::InsertItemWithParam(const char* text, LPARAM parameter, int index) {
  LVITEMA item = {};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  // A negative index appends after the current last row.
  item.iItem = index < 0 ? ItemCount() : index;
  item.pszText = const_cast<char*>(text);
  item.lParam = parameter;
  return static_cast<int>(SendMessageA(window_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

void ListView::SetItemText(int row, int column, const char* text) {
  if (!ValidCell(row, column)) return;
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text);
  SendMessageA(window_, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

int ListView::ItemTextLength(int row, int column) const {
  RefBuffer text;
  GetItemText(row, column, text);
  return static_cast<int>(std::strlen(text.Text()));
}

void ListView::GetItemText(int row, int column, RefBuffer& text) const {
  text.Allocate(1);  // one zero byte
  if (!ValidCell(row, column)) return;
  // The list view tells no length: read into ever larger buffers until the
  // text is shorter than the buffer (or absurdly long).
  constexpr int kLongest = 1 << 20;
  // Buffers grow by 256: a 300-byte text fills 256 (answer 255 = size - 1), then fits 512 (answer
  // 300), and length + 1 bytes are allocated with 300 copied. At 1 << 20 the text is kept cut.
  for (int size = 256;; size += 256) {
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = size;
    int length = static_cast<int>(SendMessageA(window_, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item)));
    if (length < size - 1 || size >= kLongest) {
      // The clamp keeps a negative answer from reaching Allocate and memcpy.
      length = std::clamp(length, 0, size - 1);
      if (text.Allocate(static_cast<std::uint32_t>(length) + 1)) std::memcpy(text.Data(), buffer.data(), length);
      return;
    }
  }
}

LPARAM ListView::ItemParam(int row) const {
  // -1 for a row outside the list.
  if (!ValidRow(row)) return -1;
  LVITEMA item = {};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  SendMessageA(window_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return item.lParam;
}

void ListView::DeleteItem(int row) {
  // Deleting one row leaves the counter and sort state; a negative row clears all and resets both.
  if (row >= 0) {
    SendMessageA(window_, LVM_DELETEITEM, row, 0);
    return;
  }
  SendMessageA(window_, LVM_DELETEALLITEMS, 0, 0);
  nextItemParam_ = 0;
  sortColumn_ = -1;
  sortDirection_ = 0;
}

void ListView::Sort(int column, ListSort mode) {
  int count = ItemCount();
  if (count < 2) return;
  // A new column sorts rising first; the same column again flips the direction: 1, -1, 1. Fewer
  // than two rows changes no state.
  if (column != sortColumn_) {
    sortColumn_ = column;
    sortDirection_ = 0;
  }
  sortDirection_ = sortDirection_ == 0 ? 1 : -sortDirection_;
  SortPass pass{{}, mode, sortDirection_};
  pass.keys.reserve(static_cast<std::size_t>(count));
  RefBuffer text;
  for (int row = 0; row < count; ++row) {
    GetItemText(row, sortColumn_, text);
    // Every key is read once before sorting, so comparisons send no messages to the control.
    pass.keys.emplace(ItemParam(row), MakeSortKey(text.Text(), mode));
  }
  SendMessageA(window_, LVM_SORTITEMS, reinterpret_cast<WPARAM>(&pass), reinterpret_cast<LPARAM>(CompareRows));
  // Keeps the first selected row in view; with none, ScrollToItem ignores the -1.
  ScrollToItem(FirstSelected());
}

// The span runs from the first to the last selected row, unselected rows between counted: rows 2
// and 5 selected answer 4. None selected answers 0, leaving first and last untouched.
int ListView::SelectedSpan(int* first, int* last) const {
  int firstRow = FirstSelected();
  if (firstRow < 0) return 0;
  int lastRow = firstRow;
  for (int row = firstRow; row >= 0;) {
    lastRow = row;
    row = static_cast<int>(SendMessageA(window_, LVM_GETNEXTITEM, row, LVNI_SELECTED));
  }
  if (first) *first = firstRow;
  if (last) *last = lastRow;
  return lastRow - firstRow + 1;
}

int ListView::FirstSelected() const {
  return static_cast<int>(SendMessageA(window_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ListView::SetSelected(bool selected, int first, int last) {
  // A negative last means first alone.
  if (last < 0) last = first;
  LVITEMA item = {};
  item.stateMask = LVIS_SELECTED;
  item.state = selected ? LVIS_SELECTED : 0;
  for (int row = first; row <= last; ++row) {
    SendMessageA(window_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
  }
}

void ListView::Select(int row) {
  if (row >= 0) SetSelected(true, row, row);
}

void ListView::ScrollToItem(int row) {
  if (!ValidRow(row)) return;
  RECT bounds = {};
  // LVM_GETITEMRECT takes the part of the item it measures in left.
  bounds.left = LVIR_SELECTBOUNDS;
  SendMessageA(window_, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
  int top = static_cast<int>(SendMessageA(window_, LVM_GETTOPINDEX, 0, 0));
  // In report view LVM_SCROLL moves by pixels: rows 18 high, row 10 and top row 4 scroll 108 down;
  // a row above the top gives a negative amount.
  SendMessageA(window_, LVM_SCROLL, 0, (bounds.bottom - bounds.top) * (row - top));
}

void ListView::SetExtendedStyle(DWORD bits, bool on) {
  // wParam names the bits to change and lParam their new value, so other extended styles stay.
  SendMessageA(window_, LVM_SETEXTENDEDLISTVIEWSTYLE, bits, on ? bits : 0);
}

void ListView::SetCheck(int row, bool checked) {
  if (!ValidRow(row)) return;
  LVITEMA item = {};
  item.stateMask = LVIS_STATEIMAGEMASK;
  // State image 1 is the unchecked box and 2 the checked one.
  item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  SendMessageA(window_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

bool ListView::IsChecked(int row) const {
  if (!ValidRow(row)) return false;
  UINT state = static_cast<UINT>(SendMessageA(window_, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK));
  // The state image index sits in bits 12 to 15; anything but 1, no image (0) included, counts as
  // checked.
  return (state >> 12) != 1;
}

void ListView::AutoSizeColumn(int column, int width) {
  // A negative column sizes every column in turn.
  if (column < 0) {
    for (int i = 0; i < columnCount_; ++i) AutoSizeColumn(i, width);
    return;
  }
  // Below -2 asks for a fit: the header width unless some cell is wider than the title plus two
  // average characters. A 40-pixel "Size" gives a limit of 40 + 10 * 2 = 60; a 70-pixel cell
  // switches to fitting the contents, and the loop stops there.
  if (width < -2) {
    char title[256];
    ColumnTitle(column, title, sizeof title);
    int length = static_cast<int>(std::strlen(title));
    int titleWidth = static_cast<int>(SendMessageA(window_, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(title)));
    // A title without characters gives no average width: fit the contents.
    int limit = length > 0 ? titleWidth + titleWidth / length * 2 : -1;
    width = LVSCW_AUTOSIZE_USEHEADER;
    RefBuffer text;
    for (int row = 0, count = ItemCount(); row < count && width != LVSCW_AUTOSIZE; ++row) {
      GetItemText(row, column, text);
      int cellWidth =
          static_cast<int>(SendMessageA(window_, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text.Text())));
      if (cellWidth > limit) width = LVSCW_AUTOSIZE;
    }
  }
  SendMessageA(window_, LVM_SETCOLUMNWIDTH, column, width);
}
