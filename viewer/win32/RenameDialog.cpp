/*
 * Runs the rename dialog modally and passes the text through gName: Run stores the starting name,
 * WM_INITDIALOG puts it in the edit, OK copies the edit back into gName and ends with TRUE, and
 * only then does Run copy it to the caller.
 */
#include "viewer/win32/RenameDialog.h"

#include <vector>

#include "viewer/win32/ViewerIds.h"

namespace {

std::string gName;

INT_PTR CALLBACK RenameProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: SetDlgItemTextA(dialog, IDC_INFO_PANE, gName.c_str()); return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        HWND edit = GetDlgItem(dialog, IDC_INFO_PANE);
        int length = GetWindowTextLengthA(edit);
        if (length <= 0) {
          EndDialog(dialog, FALSE);
          return TRUE;
        }
        // One byte beyond the length for the NUL that GetWindowTextA writes.
        std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
        GetWindowTextA(edit, text.data(), length + 1);
        gName = text.data();
        EndDialog(dialog, TRUE);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, FALSE);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

bool RenameDialog::Run(HWND owner, std::string& name) {
  gName = name;
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_RENAME), owner, RenameProc, 0);
  if (result != TRUE) return false;
  name = gName;
  return true;
}
