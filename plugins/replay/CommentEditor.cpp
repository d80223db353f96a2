#include "plugins/replay/CommentEditor.h"

#include <string>

#include "plugins/replay/CommentEditorIds.h"
#include "plugins/replay/ReplayComment.h"
#include "plugins/replay/ReplayCommentTrailer.h"

namespace {
// One editor at a time: the viewer calls EditDialog from its window thread
// and the dialog is modal on the viewer's window.
std::string gCommentDialogText;
bool gCommentDialogAccepted = false;
bool gCommentDialogChanged = false;

std::string EditText(HWND dialog) {
  HWND edit = GetDlgItem(dialog, IDC_COMMENT_TEXT);
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(edit, &text[0], static_cast<int>(text.size()))));
  return text;
}

void CloseEditor(HWND dialog, bool accepted) {
  gCommentDialogAccepted = accepted;
  if (accepted) {
    gCommentDialogChanged = SendDlgItemMessageA(dialog, IDC_COMMENT_TEXT, EM_GETMODIFY, 0, 0) != 0;
    gCommentDialogText = EditText(dialog);
  }
  EndDialog(dialog, accepted ? IDOK : IDCANCEL);
}

// The new file takes the old one's place, which must not get past a
// read-only mark or another program's open handle: the replay has to be
// writable and open for writing, unshared, first.
bool CanRewrite(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

INT_PTR CALLBACK CommentDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  // Nothing may be thrown back into the dialog manager; a failure cancels.
  try {
    switch (message) {
      case WM_INITDIALOG:
        // Half the byte limit in characters: a CP932 character takes at most
        // two bytes, so whatever is typed can be read back.
        SendDlgItemMessageA(dialog, IDC_COMMENT_TEXT, EM_SETLIMITTEXT, kMaxReplayCommentLength / 2, 0);
        SetDlgItemTextA(dialog, IDC_COMMENT_TEXT, gCommentDialogText.c_str());
        return TRUE;
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
          CloseEditor(dialog, LOWORD(wParam) == IDOK);
          return TRUE;
        }
        return FALSE;
      case WM_CLOSE: CloseEditor(dialog, false); return TRUE;
      default: return FALSE;
    }
  } catch (...) {
    CloseEditor(dialog, false);
    return TRUE;
  }
}
}  // namespace

PluginResult EditReplayComment(HINSTANCE module, HWND parent, const char* path) {
  ReplayComment comment;
  comment.Read(path);
  const std::string original = comment.GetText();
  // Shown and kept whole, not cut to a fixed buffer: a cut comment written
  // back would lose the rest of the user's text.
  gCommentDialogText = original;
  gCommentDialogAccepted = false;
  gCommentDialogChanged = false;
  DialogBoxParamA(module, MAKEINTRESOURCEA(IDD_COMMENT_EDITOR), parent, CommentDialogProc, 0);
  if (!gCommentDialogAccepted) return kCancelled;
  // An untouched text is not written again, even where the edit control
  // gave back other bytes than it was given.
  if (!gCommentDialogChanged || gCommentDialogText == original) return kOk;
  // A file that could not be opened has no path: nothing is written.
  if (comment.GetPath().empty() || !CanRewrite(comment.GetPath()) ||
      !WriteReplayComment(comment.GetPath(), gCommentDialogText))
    return kReadError;
  return kOk;
}
