#pragma once
// Wrapper of the main window's tab control.
#include <windows.h>
#include <commctrl.h>

class TabControl {
 public:
  // Ignores a null handle; otherwise deletes every tab of the control.
  void Attach(HWND window);
  HWND Window() const { return window_; }
  int Count() const;
  int Selection() const;
  // Selects without a change notification.
  void Select(int index);
  // index < 0 appends.
  int Insert(const char* text, int index);
  // index < 0 deletes every tab.
  void Delete(int index);
  void SetMultiLine(bool on) { SetStyle(TCS_MULTILINE, on); }
  void SetButtons(bool on) { SetStyle(TCS_BUTTONS, on); }

 private:
  void SetStyle(LONG_PTR bits, bool on);

  HWND window_ = nullptr;
};
