#pragma once
// Wrapper of a plain list box.
#include <windows.h>

class ListBox {
 public:
  void Attach(HWND window) {
    if (window) window_ = window;
  }
  HWND Window() const { return window_; }
  int Count() const;
  // index < 0 adds at the end (in sorted place for a sorted list box).
  int Insert(const char* text, int index);
  // The item's text; size bytes at most with the NUL.
  void GetText(int index, char* buffer, int size) const;
  // The leading decimal number of the item's text, 0 without one.
  int GetInt(int index) const;
  // index < 0 empties the list.
  void Delete(int index);
  int Selection() const;
  void SetSelection(int index);

 private:
  HWND window_ = nullptr;
};
