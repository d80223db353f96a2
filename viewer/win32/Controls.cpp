/*
 * Helpers over standard controls and message boxes: error boxes that always return false, button
 * check state, integer window texts, scroll steps, placement and tooltips.
 */
#include "viewer/win32/Controls.h"

#include <commctrl.h>

#include <cstdio>

#include "viewer/util/TextUtil.h"
#include "viewer/util/win32/Process.h"

bool ViewerErrorBox(const char* text) { return ShowErrorBox(gMainWindow, text); }

bool ShowErrorBox(HWND owner, const char* text) {
  MessageBoxA(owner, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

bool IsButtonChecked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetButtonChecked(HWND button, bool on) { SendMessageA(button, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

int GetWindowInt(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  // The 64-bit result of ParseInt64 is narrowed to int by the cast.
  return static_cast<int>(ParseInt64(text, false));
}

void SetWindowInt(HWND window, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  SetWindowTextA(window, text);
}

// A page moves 128 units. Thumb requests take the 16-bit position in the high word of request. Any
// other request returns position unchanged.
int StepScrollPosition(int position, WPARAM request) {
  switch (LOWORD(request)) {
    case SB_PAGEUP: return position - 128;
    case SB_PAGEDOWN: return position + 128;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return HIWORD(request);
    default: return position;
  }
}

void PlaceControl(HWND window, int x, int y, int width, int height, bool show) {
  // Showing also moves the window to the top of the z-order; otherwise the z-order and activation
  // are left as they are.
  UINT flags = show ? SWP_SHOWWINDOW : SWP_NOZORDER | SWP_NOACTIVATE;
  SetWindowPos(window, HWND_TOP, x, y, width, height, flags);
}

void ShowControl(HWND window, bool show) { ShowWindow(window, show ? SW_SHOW : SW_HIDE); }

HWND CreateToolTips(HWND dialog, HINSTANCE instance, const ToolTipEntry* entries) {
  HWND tips = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr, instance, nullptr);
  if (!tips) return nullptr;
  // A maximum width, here the screen's width, turns on multi-line tips that break at line breaks.
  SendMessageA(tips, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN));
  // The table ends at the first entry with a negative controlId.
  for (const ToolTipEntry* entry = entries; entry->controlId >= 0; ++entry) {
    TTTOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's handle, and TTF_SUBCLASS lets the tooltip watch that
    // control's mouse messages itself.
    tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
    tool.hwnd = GetDlgItem(dialog, entry->controlId);
    tool.uId = reinterpret_cast<UINT_PTR>(tool.hwnd);
    tool.hinst = instance;
    tool.lpszText = const_cast<char*>(entry->text);
    SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
  return tips;
}
