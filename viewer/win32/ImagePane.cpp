/*
 * Draws the two image panes. Both share one dialog procedure, and each window carries its pane
 * number (0 or 1) in GWLP_USERDATA, taken from the creation parameter. That number selects an
 * entry of gPanes, which holds the bitmap, the picture size and the two scroll offsets. SetPicture
 * turns a plug-in's DIB blocks into that bitmap, resets size and offsets, then calls UpdateScroll.
 * UpdateScroll clamps the offsets to the client area and sets the bars, and Paint copies the
 * bitmap starting at the offsets. Scroll messages step an offset through StepScrollPosition and
 * then also go through UpdateScroll.
 */
#include "viewer/win32/ImagePane.h"

#include <cstdlib>

#include "viewer/WindowLayout.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/ViewerIds.h"

namespace {

// Owner of one bitmap, deleted when replaced or at exit.
class BitmapHandle {
 public:
  BitmapHandle() = default;
  BitmapHandle(const BitmapHandle&) = delete;
  BitmapHandle& operator=(const BitmapHandle&) = delete;
  ~BitmapHandle() { Reset(nullptr); }
  void Reset(HBITMAP bitmap) {
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = bitmap;
  }
  HBITMAP Get() const { return bitmap_; }

 private:
  HBITMAP bitmap_ = nullptr;
};

struct PaneState {
  int scrollX = 0;
  int scrollY = 0;
  int width = 0;
  int height = 0;
  BitmapHandle bitmap;
};

// Indexed by pane number. The bitmaps are deleted when these objects are destroyed at exit.
PaneState gPanes[2];

// Any value other than 1 maps to pane 0, including the value before WM_INITDIALOG has stored the
// number.
int PaneOf(HWND window) { return GetWindowLongPtrA(window, GWLP_USERDATA) == 1 ? 1 : 0; }

void SetBar(HWND window, int bar, int maximum, int page, int position) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  // SIF_DISABLENOSCROLL keeps a bar visible but disabled when the picture fits the pane.
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = maximum;
  // nPage is unsigned, so a negative client extent is clamped to 0 rather than wrapping.
  info.nPage = static_cast<UINT>(page < 0 ? 0 : page);
  info.nPos = position;
  SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace

HWND ImagePane::Create(HWND parent, HINSTANCE instance, int pane) {
  return CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_IMAGE_PANE), parent, DialogProc, pane);
}

INT_PTR CALLBACK ImagePane::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: SetWindowLongPtrA(window, GWLP_USERDATA, lParam); return FALSE;
    case WM_PAINT: Paint(window, PaneOf(window)); return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      PaneState& state = gPanes[PaneOf(window)];
      // Binds to the offset for the bar that sent the message, so one step routine serves both
      // directions.
      int& position = message == WM_HSCROLL ? state.scrollX : state.scrollY;
      position = StepScrollPosition(position, wParam);
      UpdateScroll(window, PaneOf(window));
      return TRUE;
    }
  }
  return FALSE;
}

void ImagePane::SetImageSize(int pane, int width, int height) {
  PaneState& state = gPanes[pane];
  state.scrollX = state.scrollY = 0;
  state.width = width;
  state.height = height;
}

void ImagePane::UpdateScroll(HWND window, int pane) {
  PaneState& state = gPanes[pane];
  RECT client;
  GetClientRect(window, &client);
  // Clamping happens before the bars are set, so the bars and Paint use the same offsets.
  state.scrollX = ClampScrollPosition(state.scrollX, state.width, client.right);
  state.scrollY = ClampScrollPosition(state.scrollY, state.height, client.bottom);
  SetBar(window, SB_HORZ, state.width, client.right, state.scrollX);
  SetBar(window, SB_VERT, state.height, client.bottom, state.scrollY);
  // UpdateWindow flushes any pending paint first. The invalidation then schedules a full repaint
  // at the new offsets, without erasing the background.
  UpdateWindow(window);
  InvalidateRect(window, nullptr, FALSE);
}

void ImagePane::Paint(HWND window, int pane) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  // A disabled pane draws nothing; BeginPaint and EndPaint still validate the region.
  if (IsWindowEnabled(window)) {
    const PaneState& state = gPanes[pane];
    RECT client;
    GetClientRect(window, &client);
    if (state.bitmap.Get()) {
      HDC memory = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(memory, state.bitmap.Get());
      BitBlt(dc, 0, 0, client.right, client.bottom, memory, state.scrollX, state.scrollY, SRCCOPY);
      SelectObject(memory, old);
      DeleteDC(memory);
    } else {
      // COLOR_WINDOW + 1 in place of a brush is the Win32 convention for a system colour brush.
      FillRect(dc, &client, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
    }
  }
  EndPaint(window, &paint);
}

void ImagePane::SetPicture(HWND window, int pane, HLOCAL bits, HLOCAL info) {
  HDC dc = GetDC(window);
  auto* header = static_cast<BITMAPINFO*>(LocalLock(info));
  void* pixels = LocalLock(bits);
  // If either lock fails, the pane keeps its old picture and offsets. Both blocks are still
  // unlocked and the pane repainted.
  if (header && pixels) {
    HBITMAP bitmap = CreateDIBitmap(dc, &header->bmiHeader, CBM_INIT, pixels, header, DIB_RGB_COLORS);
    if (bitmap) {
      // Reset deletes the previous bitmap only once the new one exists.
      gPanes[pane].bitmap.Reset(bitmap);
      // A top-down picture has a negative height.
      SetImageSize(pane, header->bmiHeader.biWidth, std::abs(header->bmiHeader.biHeight));
      UpdateScroll(window, pane);
    }
  }
  LocalUnlock(bits);
  LocalUnlock(info);
  ReleaseDC(window, dc);
  InvalidateRect(window, nullptr, FALSE);
}
