/*
 * Runs the modal dialog that edits the registered Susie plug-ins. It shows a checkable list of
 * name, description and folder, and a list of the selected plug-in's format descriptions. The
 * dialog object reaches the window procedure through DWLP_USER, set at WM_INITDIALOG. Rows are
 * filled from the registry when the dialog opens, then moved, removed, or added by dropping files.
 * Only OK writes them back: Save rebuilds the registry from the rows in list order and stores it
 * to the ini file. Each plug-in is loaded only for the step that needs it and freed when its
 * SusieModule goes out of scope.
 */
#include "plugins/picbridge/SusieRegisterDialog.h"

#include <commctrl.h>
#include <shellapi.h>

#include "plugins/picbridge/SusieModule.h"
#include "plugins/picbridge/SusieRegisterDialogIds.h"
#include "plugins/picbridge/SusieRegistry.h"
#include "viewer/util/Cp932.h"
#include "viewer/util/IniFile.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

namespace {

// These indexes follow the order of the InsertColumn calls in Open.
enum Column { kNameColumn = 0, kDescriptionColumn = 1, kFolderColumn = 2 };

// Description of a registered row whose library does not load as an image
// plug-in now; the row stays, unchecked, so that OK keeps it.
const char kNotLoadable[] = "(読み込めません)";

// The list view's auto width: the contents or the title, whichever is wider.
constexpr int kAutoWidth = -100;

}  // namespace

PluginResult SusieRegisterDialog::Run(HINSTANCE module, HWND parent) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
  // The list view class must be registered before the dialog template that uses it is created.
  InitCommonControlsEx(&controls);
  // The dialog ends with IDOK or IDCANCEL; a dialog that could not be made
  // answers 0 or -1.
  INT_PTR result =
      DialogBoxParamA(module, MAKEINTRESOURCEA(IDD_SUSIE_REGISTER), parent, Procedure, reinterpret_cast<LPARAM>(this));
  // A dialog that could not be made (0 or -1) answers kCancelled, like a cancel.
  return result == IDOK ? kOk : kCancelled;
}

INT_PTR CALLBACK SusieRegisterDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // The pointer is stored before Open runs, so messages sent during Open find it. Messages
    // arriving before WM_INITDIALOG find no pointer and answer FALSE.
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    reinterpret_cast<SusieRegisterDialog*>(lParam)->Open(dialog);
    return TRUE;
  }
  auto* self = reinterpret_cast<SusieRegisterDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (!self) return FALSE;
  switch (message) {
    case WM_COMMAND: return self->OnCommand(LOWORD(wParam));
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // Any item change, whether selection or check box, refreshes the buttons and the format
      // list.
      if (header->idFrom == IDC_SUSIE_LIST && header->code == LVN_ITEMCHANGED) self->Refresh();
      return FALSE;
    }
    case WM_DROPFILES: self->Drop(reinterpret_cast<HDROP>(wParam)); return TRUE;
    case WM_CLOSE: EndDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
  }
}

bool SusieRegisterDialog::OnCommand(int id) {
  switch (id) {
    case IDC_SUSIE_UP: Move(-1); return true;
    case IDC_SUSIE_DOWN: Move(1); return true;
    case IDC_SUSIE_CONFIGURE: Configure(); return true;
    case IDC_SUSIE_DELETE: Remove(); return true;
    case IDOK:
      Save();
      EndDialog(dialog_, IDOK);
      return true;
    case IDCANCEL: EndDialog(dialog_, IDCANCEL); return true;
    default: return false;
  }
}

void SusieRegisterDialog::Open(HWND dialog) {
  dialog_ = dialog;
  DragAcceptFiles(dialog, TRUE);
  list_.Attach(GetDlgItem(dialog, IDC_SUSIE_LIST));
  formats_.Attach(GetDlgItem(dialog, IDC_SUSIE_FORMATS));
  list_.SetFullRowSelect(true);
  list_.SetCheckBoxes(true);
  list_.InsertColumn("名前", LVCFMT_LEFT, 100);
  list_.InsertColumn("情報", LVCFMT_LEFT, 100);
  list_.InsertColumn("パス", LVCFMT_LEFT, 100);
  for (const SusieRegistryEntry& row : registry_.Rows()) {
    SusieModule module;
    char description[kMaxPath] = {};
    bool usable = module.OpenImagePlugin(row.Path());
    if (usable) {
      module.Name(description, sizeof description);
    } else {
      CopyText(description, kNotLoadable);
    }
    // A row that no longer loads still appears, but unchecked, whatever the registry held for it.
    AddRow(row.Path(), description, usable && row.enabled);
  }
  list_.AutoSizeColumn(-1, kAutoWidth);
  Refresh();
}

void SusieRegisterDialog::AddRow(const char* path, const char* description, bool checked) {
  int row = list_.InsertItem(PathFileName(path), -1);
  list_.SetItemText(row, kDescriptionColumn, description);
  list_.SetItemText(row, kFolderColumn, PathDirectory(path).c_str());
  list_.SetCheck(row, checked);
}

// The path is rebuilt by joining the folder and name columns with a backslash, since no row stores
// its full path.
std::string SusieRegisterDialog::RowPath(int row) const {
  RefBuffer name;
  RefBuffer folder;
  list_.GetItemText(row, kNameColumn, name);
  list_.GetItemText(row, kFolderColumn, folder);
  return std::string(folder.Text()) + "\\" + name.Text();
}

bool SusieRegisterDialog::HasRow(const char* path) const {
  for (int row = 0; row < list_.ItemCount(); ++row) {
    // Paths are compared ignoring case, so the same file dropped again with other casing is not
    // added twice.
    if (SameTextIgnoringCase(RowPath(row).c_str(), path)) return true;
  }
  return false;
}

void SusieRegisterDialog::Refresh() {
  int row = list_.FirstSelected();
  int count = list_.ItemCount();
  EnableWindow(GetDlgItem(dialog_, IDC_SUSIE_UP), row > 0);
  // Down needs a row below the selection, so it is disabled on the last row.
  EnableWindow(GetDlgItem(dialog_, IDC_SUSIE_DOWN), row >= 0 && row < count - 1);
  EnableWindow(GetDlgItem(dialog_, IDC_SUSIE_DELETE), row >= 0);
  formats_.Delete(-1);
  SusieModule module;
  // The selected plug-in is loaded just for this refresh. A row that fails to load disables
  // Configure and leaves the format list empty.
  bool usable = row >= 0 && module.OpenImagePlugin(RowPath(row).c_str());
  EnableWindow(GetDlgItem(dialog_, IDC_SUSIE_CONFIGURE), usable && module.HasConfiguration());
  char description[kMaxPath];
  // Walks the descriptions until the library refuses one, which PatternOrDescription does at the
  // latest at kSusieMaxPatterns.
  for (int i = 0; usable && module.PatternOrDescription(i, 1, description, sizeof description); ++i) {
    formats_.Insert(description, -1);
  }
}

void SusieRegisterDialog::Move(int step) {
  int row = list_.FirstSelected();
  int target = row + step;
  if (row < 0 || target < 0 || target >= list_.ItemCount()) return;
  RefBuffer texts[3];
  for (int column = 0; column < 3; ++column) list_.GetItemText(row, column, texts[column]);
  bool checked = list_.IsChecked(row);
  // Moving is done by deleting the row and inserting it again. After the delete, the rows below
  // shift up one, so target lands on the right side. For example, moving row 2 down deletes it,
  // old row 3 becomes 2, and inserting at 3 puts the row below it.
  list_.DeleteItem(row);
  list_.InsertItem(texts[kNameColumn].Text(), target);
  list_.SetItemText(target, kDescriptionColumn, texts[kDescriptionColumn].Text());
  list_.SetItemText(target, kFolderColumn, texts[kFolderColumn].Text());
  list_.SetCheck(target, checked);
  list_.Select(target);
  Refresh();
}

void SusieRegisterDialog::Remove() {
  int row = list_.FirstSelected();
  if (row < 0) return;
  list_.DeleteItem(row);
  int count = list_.ItemCount();
  // Selects the row that took the removed one's place, or the new last row when the last one was
  // removed.
  if (count > 0) list_.Select(row < count ? row : count - 1);
  Refresh();
}

void SusieRegisterDialog::Configure() {
  int row = list_.FirstSelected();
  SusieModule module;
  if (row >= 0 && module.OpenImagePlugin(RowPath(row).c_str())) module.Configure(dialog_);
}

void SusieRegisterDialog::Drop(HDROP drop) {
  // An index of 0xFFFFFFFF asks DragQueryFileA for the number of dropped files.
  UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    char path[kMaxPath];
    UINT length = DragQueryFileA(drop, i, path, sizeof path);
    // Skips paths cut short by the buffer, paths IsRegistrablePath refuses, and paths already
    // listed.
    if (length == 0 || length >= sizeof path || !IsRegistrablePath(path) || HasRow(path)) continue;
    SusieModule module;
    // Only a library that binds as an image plug-in is added, and it is added checked.
    if (!module.OpenImagePlugin(path)) continue;
    char description[kMaxPath] = {};
    module.Name(description, sizeof description);
    AddRow(path, description, true);
  }
  // The drop handle is released only after every name has been read.
  DragFinish(drop);
  list_.AutoSizeColumn(-1, kAutoWidth);
  Refresh();
}

void SusieRegisterDialog::Save() {
  // The registry is cleared and rebuilt from the list's rows in order. Unchecked rows stay
  // registered, marked as not enabled.
  registry_.Clear();
  for (int row = 0; row < list_.ItemCount(); ++row) registry_.Append(list_.IsChecked(row), RowPath(row).c_str());
  registry_.Save(ini_);
}
