/*
 * Thin wrapper that sends tab-control messages to window_, the handle set by Attach; Attach also
 * empties the control, and the other methods work on whatever handle it holds.
 */
#include "viewer/win32/TabControl.h"

#include <commctrl.h>

void TabControl::Attach(HWND window) {
  if (!window) return;
  window_ = window;
  Delete(-1);
}

int TabControl::Count() const { return static_cast<int>(SendMessageA(window_, TCM_GETITEMCOUNT, 0, 0)); }

int TabControl::Selection() const { return static_cast<int>(SendMessageA(window_, TCM_GETCURSEL, 0, 0)); }

void TabControl::Select(int index) { SendMessageA(window_, TCM_SETCURSEL, index, 0); }

int TabControl::Insert(const char* text, int index) {
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>(text);
  // TCM_INSERTITEMA takes a position, so appending passes the current count.
  int at = index < 0 ? Count() : index;
  return static_cast<int>(SendMessageA(window_, TCM_INSERTITEMA, at, reinterpret_cast<LPARAM>(&item)));
}

void TabControl::Delete(int index) {
  if (index >= 0) {
    SendMessageA(window_, TCM_DELETEITEM, index, 0);
  } else {
    SendMessageA(window_, TCM_DELETEALLITEMS, 0, 0);
  }
}

void TabControl::SetStyle(LONG_PTR bits, bool on) {
  LONG_PTR style = GetWindowLongPtrA(window_, GWL_STYLE);
  // The style bits change in place; nothing here asks the control to redraw.
  SetWindowLongPtrA(window_, GWL_STYLE, on ? style | bits : style & ~bits);
}
