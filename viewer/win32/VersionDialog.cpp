/*
 * Runs the modal version dialog. On WM_INITDIALOG, SetUpDialog fills the info pane with the title,
 * version, rights notice and archiver versions, and sets a 48-pixel icon. It also subclasses the
 * link control, so LinkProc draws the maker's site address in an underlined blue font and opens it
 * on a click. The link font lives in gLinkFont while the dialog is up and is released by Run once
 * DialogBoxParamA returns. gLinkBaseProc keeps the control's own procedure for every message
 * LinkProc does not handle.
 */
#include "viewer/win32/VersionDialog.h"

#include <shellapi.h>

#include <string>

#include "viewer/MakerAddresses.h"
#include "viewer/ViewerIdentity.h"
#include "viewer/win32/ArchiveAccess.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/Fonts.h"
#include "viewer/win32/ViewerIds.h"

namespace {

constexpr int kIconSize = 48;

WNDPROC gLinkBaseProc = nullptr;
FontHandle gLinkFont;

LRESULT CALLBACK LinkProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(link, &paint);
      // The previous font is selected back before EndPaint, so the underlined font is not left in
      // the device context.
      HGDIOBJ old = SelectObject(dc, gLinkFont.Get());
      SetTextColor(dc, RGB(0, 0, 255));
      SetBkMode(dc, TRANSPARENT);
      const std::string& site = gMakerAddresses.siteUrl;
      TextOutA(dc, 0, 2, site.c_str(), static_cast<int>(site.size()));
      SelectObject(dc, old);
      EndPaint(link, &paint);
      return 0;
    }
    // Returning TRUE keeps the default handling from resetting the cursor to the class cursor
    // while the mouse is over the link.
    case WM_SETCURSOR: SetCursor(LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_LINK_HAND))); return TRUE;
    case WM_LBUTTONDOWN:
      ShellExecuteA(nullptr, nullptr, gMakerAddresses.siteUrl.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
      return 0;
  }
  return CallWindowProcA(gLinkBaseProc, link, message, wParam, lParam);
}

std::string InfoText() {
  std::string text = std::string(kViewerLongTitle) + " " + kViewerVersionText + "\r\n";
  text += std::string(kRightsNotice) + "\r\n";
  AppendArchiverVersions(text);
  return text;
}

void SetUpDialog(HWND dialog) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HWND info = GetDlgItem(dialog, IDC_INFO_PANE);
  SetWindowTextA(info, InfoText().c_str());
  SendMessageA(info, WM_SETFONT, reinterpret_cast<WPARAM>(gDefaultFonts[1].Get()), FALSE);

  HWND icon = GetDlgItem(dialog, IDC_VERSION_ICON);
  SetWindowPos(icon, nullptr, 0, 0, kIconSize, kIconSize, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  HANDLE big = LoadImageA(instance, MAKEINTRESOURCEA(IDI_VIEWER), IMAGE_ICON, kIconSize, kIconSize, 0);
  SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(big), 0);

  // The link font is the first slot's fallback font with underline turned on.
  LOGFONTA underlined = gFontSlots[0].fallback;
  underlined.lfUnderline = TRUE;
  gLinkFont.Reset(CreateFontIndirectA(&underlined));
  HWND link = GetDlgItem(dialog, IDC_VERSION_LINK);
  gLinkBaseProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(link, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LinkProc)));
  // The entry with id -1 ends the tooltip table.
  const ToolTipEntry tips[] = {{IDC_VERSION_LINK, gMakerAddresses.siteUrl.c_str()}, {-1, nullptr}};
  CreateToolTips(dialog, instance, tips);
}

INT_PTR CALLBACK VersionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: SetUpDialog(dialog); return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      break;
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
  }
  return FALSE;
}

}  // namespace

void VersionDialog::Run(HWND owner) {
  DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_VERSION), owner, VersionProc, 0);
  // The font is released only after the dialog and its link control are gone, since LinkProc
  // paints with it.
  gLinkFont.Reset(nullptr);
}
