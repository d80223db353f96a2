#pragma once
// The two image panes of the main window: child dialogs that show a plug-in's
// picture as a device-dependent bitmap, with scroll bars when it is larger
// than the pane.
#include <windows.h>

class ImagePane {
 public:
  // A hidden pane made from its dialog template; pane is 0 or 1.
  static HWND Create(HWND parent, HINSTANCE instance, int pane);
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Both scroll positions back to 0.
  static void SetImageSize(int pane, int width, int height);
  // Keeps the scroll positions within the picture and sets both scroll bars.
  static void UpdateScroll(HWND window, int pane);
  static void Paint(HWND window, int pane);
  // The picture of a plug-in's two blocks (pixel rows, BITMAPINFO) becomes
  // the pane's bitmap; the blocks stay the caller's.
  static void SetPicture(HWND window, int pane, HLOCAL bits, HLOCAL info);
};
