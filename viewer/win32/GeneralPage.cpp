// The general page of the settings sheet: the tab style, how folders are
// read, and the fonts of the main window and of the info panes. The fonts are
// edited on working copies that reach the slots only on OK.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "viewer/StartSettings.h"
#include "viewer/util/Cp932.h"
#include "viewer/win32/CommonDialogs.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/Fonts.h"
#include "viewer/win32/SettingsSheet.h"
#include "viewer/win32/ViewerIds.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

struct FontControls {
  int label;
  int choose;
  int reset;
};
constexpr FontControls kFontControls[2] = {
    {IDC_GENERAL_FONT1_LABEL, IDC_GENERAL_FONT1_CHOOSE, IDC_GENERAL_FONT1_RESET},
    {IDC_GENERAL_FONT2_LABEL, IDC_GENERAL_FONT2_CHOOSE, IDC_GENERAL_FONT2_RESET},
};

// A pointer to a WindowSettings member lets Init and Apply walk the same table. A new check box
// needs only a new row in kChecks.
struct CheckBinding {
  int control;
  bool WindowSettings::*setting;
};
constexpr CheckBinding kChecks[] = {
    {IDC_GENERAL_TAB_MULTILINE, &WindowSettings::tabMultiLine},
    {IDC_GENERAL_TAB_BUTTON, &WindowSettings::tabButton},
    {IDC_GENERAL_READ_SUBDIR, &WindowSettings::readSubDir},
    {IDC_GENERAL_READ_RECENT, &WindowSettings::readRecent},
};

// Copies the page edits. They reach gFontSlots only in Apply, so cancelling the sheet leaves the
// slots as they were.
LOGFONTA gWorkingFonts[2];

void ShowFontLabel(HWND page, int slot) {
  const LOGFONTA& font = gWorkingFonts[slot];
  char text[128];
  // The %.*s with LF_FACESIZE bounds the read of lfFaceName even if the name is not
  // NUL-terminated. The size is shown in points, converted against the page's screen.
  std::snprintf(text, sizeof text, "現在のフォント：%.*s-%d", LF_FACESIZE, font.lfFaceName,
                PointSizeFromHeight(page, font.lfHeight));
  SetDlgItemTextA(page, kFontControls[slot].label, text);
}

void Init(HWND page) {
  for (const CheckBinding& check : kChecks) {
    SetButtonChecked(GetDlgItem(page, check.control), gWindowSettings.*check.setting);
  }
  for (int slot = 0; slot < 2; ++slot) {
    // Each time the page opens, the working copies restart from the applied fonts.
    gWorkingFonts[slot] = gFontSlots[slot].current;
    ShowFontLabel(page, slot);
  }
}

void OnCommand(HWND page, int control) {
  for (int slot = 0; slot < 2; ++slot) {
    if (control == kFontControls[slot].choose) {
      // The label changes only when the dialog returns true, meaning the copy was accepted.
      if (ChooseFontDialog(page, gWorkingFonts[slot])) ShowFontLabel(page, slot);
    } else if (control == kFontControls[slot].reset) {
      // Reset means the slot's built-in default (fallback), not the font last applied.
      gWorkingFonts[slot] = gFontSlots[slot].fallback;
      ShowFontLabel(page, slot);
    }
  }
}

void Apply(HWND page) {
  for (const CheckBinding& check : kChecks) {
    gWindowSettings.*check.setting = IsButtonChecked(GetDlgItem(page, check.control));
  }
  gViewer.tabs.SetMultiLine(gWindowSettings.tabMultiLine);
  gViewer.tabs.SetButtons(gWindowSettings.tabButton);
  for (int slot = 0; slot < 2; ++slot) {
    FontSlot& fontSlot = gFontSlots[slot];
    fontSlot.current = gWorkingFonts[slot];
    // The stored text is rebuilt from the chosen LOGFONT, so the text written back always matches
    // the font in use.
    CopyText(fontSlot.text, LogFontToText(fontSlot.current).c_str());
    // The new HFONT must exist before ApplyFonts hands gFonts to the windows; Reset deletes the
    // old one.
    gFonts[slot].Reset(CreateFontIndirectA(&fontSlot.current));
  }
  ViewerWindow::ApplyFonts();
  SettingsSheet::MarkChanged();
}

}  // namespace

INT_PTR CALLBACK GeneralPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: Init(page); return TRUE;
    case WM_COMMAND: OnCommand(page, LOWORD(wParam)); return TRUE;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == PSN_APPLY) Apply(page);
      // Zero is PSNRET_NOERROR for PSN_APPLY. It takes effect only because the procedure returns
      // TRUE.
      SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
      return TRUE;
  }
  return FALSE;
}
