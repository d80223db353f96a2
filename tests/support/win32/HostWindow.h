#pragma once
// A hidden top-level window for tests of controls, with one child control of
// a given class.
#include <windows.h>

class HostWindow {
 public:
  HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;
  ~HostWindow();

  HWND Window() const { return window_; }
  HWND AddChild(const char* className, DWORD style, int id, const char* text = "");

 private:
  HWND window_ = nullptr;
};
