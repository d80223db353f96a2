// Placing the main window's children, and the two splitters.
#include "viewer/StartSettings.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/Fonts.h"
#include "viewer/win32/ImagePane.h"
#include "viewer/win32/ViewerIds.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

// Moves a child without changing the z-order or activating it.
void Place(HWND window, const Box& box) {
  SetWindowPos(window, nullptr, box.x, box.y, box.width, box.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// Collects what ComputeLayout needs: the client size, the bar height, the splitter sizes saved in
// gWindowSettings, and the current tab's pane kinds and edit button.
LayoutInput ViewerWindow::CurrentLayoutInput() {
  LayoutInput in;
  RECT client;
  GetClientRect(gViewer.window, &client);
  in.width = client.right - client.left;
  in.height = client.bottom - client.top;
  in.barHeight = gViewer.barHeight;
  in.infoWidth = gWindowSettings.infoWidth;
  in.infoHeight = gWindowSettings.infoHeight;
  PaneKinds(&in.panes[0], &in.panes[1], &in.hasEdit);
  return in;
}

void ViewerWindow::Layout() {
  const LayoutInput in = CurrentLayoutInput();
  const WindowLayout layout = ComputeLayout(in);
  Place(gViewer.tabs.Window(), layout.tab);
  // The list is placed separately because it fills the tab's display area, which PlaceList
  // measures from the tab control itself.
  if (HWND list = CurrentList()) PlaceList(gViewer.window, gViewer.tabs.Window(), list);
  for (int i = 0; i < 2; ++i) {
    // The text pane and the image pane share one box. Only the one matching the pane kind is shown
    // further down.
    if (!layout.paneShown[i]) continue;
    Place(gViewer.infoPanes[i], layout.panes[i]);
    Place(gViewer.imagePanes[i], layout.panes[i]);
  }
  Place(gViewer.pathBox, layout.pathBox);
  Place(gViewer.renameButton, layout.renameButton);
  // The edit button is placed only when the plug-in has an edit dialog, and is hidden otherwise.
  if (in.hasEdit) Place(gViewer.editButton, layout.editButton);

  for (int i = 0; i < 2; ++i) {
    bool image = in.panes[i] == kPaneImage;
    ShowControl(gViewer.infoPanes[i], in.panes[i] == kPaneText);
    ShowControl(gViewer.imagePanes[i], image);
    // A hidden image pane is also disabled, so it takes no input.
    EnableWindow(gViewer.imagePanes[i], image);
  }
  ShowControl(gViewer.editButton, in.hasEdit);
  // Scroll ranges are recomputed after the panes get their new sizes.
  for (int i = 0; i < 2; ++i) ImagePane::UpdateScroll(gViewer.imagePanes[i], i);
  InvalidateRect(gViewer.window, nullptr, FALSE);
}

void ViewerWindow::PlaceList(HWND main, HWND tab, HWND list) {
  if (!list) return;
  RECT area;
  GetClientRect(tab, &area);
  // With FALSE, TCM_ADJUSTRECT shrinks the tab's client rectangle to its display area, leaving out
  // the tab strip.
  SendMessageA(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  // A RECT is two POINTs, so mapping two points converts the whole rectangle into the main
  // window's coordinates.
  MapWindowPoints(tab, main, reinterpret_cast<POINT*>(&area), 2);
  // The list is inset 2 pixels on each side. Example: a display area from 10 to 310 gives left 12
  // and width 296.
  SetWindowPos(list, nullptr, area.left + 2, area.top + 2, area.right - area.left - 4, area.bottom - area.top - 4,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(gFonts[0].Get()), FALSE);
}

void ViewerWindow::OnSplitterMouse(WPARAM keys, int x, int y) {
  LayoutInput in = CurrentLayoutInput();
  const bool left = (keys & MK_LBUTTON) != 0;
  // The third argument is true when any key or button besides the left one is held. Mouse may
  // update in's splitter sizes, which the drag cases then read back.
  const SplitterDrag::Action action =
      gViewer.splitter.Mouse(in, left, (keys & ~static_cast<WPARAM>(MK_LBUTTON)) != 0, x, y);
  switch (action) {
    case SplitterDrag::kNothing: break;
    case SplitterDrag::kArm: {
      // Capture keeps mouse messages arriving when the cursor leaves the splitter. The cursor
      // shape follows the splitter's direction.
      SetCapture(gViewer.window);
      int cursor = gViewer.splitter.Which() == SplitterDrag::kVertical ? IDC_SPLIT_VERTICAL : IDC_SPLIT_HORIZONTAL;
      SetCursor(LoadCursorA(gViewer.instance, MAKEINTRESOURCEA(cursor)));
      break;
    }
    case SplitterDrag::kDisarm:
      ReleaseCapture();
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      break;
    case SplitterDrag::kStartDrag: {
      // The cursor is clipped to the window less its side and bottom frames, and less the frame,
      // caption and menu at the top, so a drag stays within the client area.
      RECT clip;
      GetWindowRect(gViewer.window, &clip);
      const int frameX = GetSystemMetrics(SM_CXFRAME);
      const int frameY = GetSystemMetrics(SM_CYFRAME);
      clip.left += frameX;
      clip.right -= frameX;
      clip.bottom -= frameY;
      clip.top += frameY + GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION);
      ClipCursor(&clip);
      break;
    }
    case SplitterDrag::kDrag:
    case SplitterDrag::kEndDrag:
      // Both drag steps store the new splitter sizes and lay out again. Only the end of a drag
      // releases the capture and the clip and restores the arrow.
      gWindowSettings.infoWidth = in.infoWidth;
      gWindowSettings.infoHeight = in.infoHeight;
      Layout();
      if (action == SplitterDrag::kDrag) break;
      ReleaseCapture();
      ClipCursor(nullptr);
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      break;
  }
}
