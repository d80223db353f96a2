// The update page of the settings sheet: the update check's six settings and
// a button that runs the check at once. The page writes straight into the
// settings; there is no copy to roll back.
#include <windows.h>
#include <commctrl.h>

#include "viewer/StartSettings.h"
#include "viewer/UpdatePageInput.h"
#include "viewer/util/PathText.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/SettingsSheet.h"
#include "viewer/win32/UpdateCheck.h"
#include "viewer/win32/ViewerIds.h"

namespace {

std::string ControlText(HWND page, int control, int size) {
  std::string text(static_cast<std::size_t>(size), '\0');
  text.resize(static_cast<std::size_t>(GetDlgItemTextA(page, control, &text[0], size)));
  return text;
}

bool Checked(HWND page, int control) { return IsButtonChecked(GetDlgItem(page, control)); }

void EnableProxyFields(HWND page) {
  bool proxy = Checked(page, IDC_UPDATE_USE_PROXY);
  EnableWindow(GetDlgItem(page, IDC_UPDATE_PROXY_HOST), proxy);
  EnableWindow(GetDlgItem(page, IDC_UPDATE_PROXY_PORT), proxy);
}

void Init(HWND page) {
  const UpdateSettings& settings = gUpdateSettings;
  SetButtonChecked(GetDlgItem(page, IDC_UPDATE_AUTO_CHECK), settings.autoCheck);
  SetButtonChecked(GetDlgItem(page, IDC_UPDATE_AUTO_CLOSE), settings.autoClose);
  SetButtonChecked(GetDlgItem(page, IDC_UPDATE_USE_PROXY), settings.useProxy);
  SetDlgItemTextA(page, IDC_UPDATE_PROXY_HOST, settings.proxyHost);
  SetWindowInt(GetDlgItem(page, IDC_UPDATE_PROXY_PORT), settings.proxyPort);
  SetWindowInt(GetDlgItem(page, IDC_UPDATE_TIMEOUT), settings.timeOutSeconds);
  EnableProxyFields(page);
}

void Store(HWND page) {
  UpdatePageInput input;
  input.autoCheck = Checked(page, IDC_UPDATE_AUTO_CHECK);
  input.autoClose = Checked(page, IDC_UPDATE_AUTO_CLOSE);
  input.useProxy = Checked(page, IDC_UPDATE_USE_PROXY);
  input.proxyHost = ControlText(page, IDC_UPDATE_PROXY_HOST, kMaxPath);
  input.proxyPort = ControlText(page, IDC_UPDATE_PROXY_PORT, 256);
  input.timeOut = ControlText(page, IDC_UPDATE_TIMEOUT, 256);
  StoreUpdatePageInput(input, gUpdateSettings);
}

}  // namespace

INT_PTR CALLBACK UpdatePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: Init(page); return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_UPDATE_CHECK_NOW) {
        Store(page);
        // The viewer is closing: the sheet goes first, dropping what the
        // other pages were not told to apply.
        if (ReportUpdateCheck(page, false)) PropSheet_PressButton(GetParent(page), PSBTN_CANCEL);
      } else if (LOWORD(wParam) == IDC_UPDATE_USE_PROXY) {
        EnableProxyFields(page);
      }
      return TRUE;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == PSN_APPLY) {
        Store(page);
        SettingsSheet::MarkChanged();
      }
      SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
      return TRUE;
  }
  return FALSE;
}
