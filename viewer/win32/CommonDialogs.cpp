/*
 * Fills the common dialogs' structures from the arguments. NoneIfEmpty turns a null or empty
 * extension, folder or title into a null field, so the system's default applies. OFN_NOCHANGEDIR
 * keeps the process's current folder as it was. A save choice must pass ConfirmOverwrite before it
 * counts. The open dialog's multi-selection buffer is split into paths by SplitOpenFileResult.
 */
#include "viewer/win32/CommonDialogs.h"

#include <commdlg.h>

#include <string>

#include "viewer/OpenFileResult.h"
#include "viewer/util/win32/FileFacts.h"

namespace {

const char* NoneIfEmpty(const char* text) { return text && text[0] ? text : nullptr; }

}  // namespace

bool SaveFileDialog(HWND owner, char* path, DWORD size, const char* filter, const char* extension, const char* folder,
                    const char* title, DWORD filterIndex) {
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter;
  dialog.nFilterIndex = filterIndex;
  dialog.lpstrFile = path;
  dialog.nMaxFile = size;
  dialog.lpstrDefExt = NoneIfEmpty(extension);
  dialog.lpstrInitialDir = NoneIfEmpty(folder);
  dialog.lpstrTitle = NoneIfEmpty(title);
  dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameA(&dialog)) return false;
  // No overwrite prompt flag is set on the dialog, so the only question comes from
  // ConfirmOverwrite.
  return ConfirmOverwrite(owner, path);
}

bool ConfirmOverwrite(HWND owner, const char* path) {
  if (FileSizeOf(path) == 0) return true;
  std::string question = std::string(path) + "\n\nこのファイルは既に存在しますが上書きしますか？";
  // No is the default button, so pressing Enter keeps the existing file.
  return MessageBoxA(owner, question.c_str(), "上書き確認", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

bool OpenFilesDialog(HWND owner, std::vector<std::string>& paths, const char* filter, const char* folder,
                     const char* title, DWORD filterIndex) {
  // The 32768 bytes must hold the folder and every selected name. A selection that does not fit
  // makes GetOpenFileNameA fail, and false is returned.
  std::string result(32768, '\0');
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter;
  dialog.nFilterIndex = filterIndex;
  dialog.lpstrFile = &result[0];
  dialog.nMaxFile = static_cast<DWORD>(result.size());
  dialog.lpstrInitialDir = NoneIfEmpty(folder);
  dialog.lpstrTitle = NoneIfEmpty(title);
  dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameA(&dialog)) return false;
  paths = SplitOpenFileResult(result.data(), result.size());
  return true;
}

bool ChooseFontDialog(HWND owner, LOGFONTA& font) {
  // The dialog edits a copy, so font changes only on OK; CF_INITTOLOGFONTSTRUCT opens the dialog
  // at the given font.
  LOGFONTA chosen = font;
  CHOOSEFONTA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpLogFont = &chosen;
  dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  if (!ChooseFontA(&dialog)) return false;
  font = chosen;
  return true;
}
