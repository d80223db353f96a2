/*
 * Registers the common control classes the tests use, then makes a top-level STATIC window that is
 * never shown. AddChild adds controls to it, and DestroyWindow takes the children with the host.
 */
#include "tests/support/win32/HostWindow.h"

#include <commctrl.h>

HostWindow::HostWindow() {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  window_ = CreateWindowExA(0, "STATIC", "test host", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
}

HostWindow::~HostWindow() { DestroyWindow(window_); }

HWND HostWindow::AddChild(const char* className, DWORD style, int id, const char* text) {
  // The control id travels in the menu parameter, as it does for child windows. Every child gets
  // the same 600 by 400 size at the origin.
  return CreateWindowExA(0, className, text, WS_CHILD | style, 0, 0, 600, 400, window_,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}
