/*
 * Runs the modal column dialog through file statics. Run points gTab at the tab and gOrder at a
 * working copy of the order. ColumnProc and its helpers then move items between two list boxes,
 * shown and hidden, and each item's text stands for one column. Only OK turns the shown list's
 * texts back into an order; Run copies the working order to the caller only then. gActive records
 * which list had the last selection change, and together with the selections it decides which
 * buttons are enabled.
 */
#include "viewer/win32/ColumnDialog.h"

#include <string>

#include "viewer/ColumnChoice.h"
#include "viewer/util/win32/ListBox.h"
#include "viewer/win32/PluginTab.h"
#include "viewer/win32/ViewerIds.h"

namespace {

// Which list the last selection change was in.
enum class ActiveList { kNone, kShown, kHidden };

// Set only while Run is inside DialogBoxParamA; null otherwise.
const PluginTab* gTab = nullptr;
std::vector<std::int32_t>* gOrder = nullptr;  // the dialog's working order
ListBox gShown;
ListBox gHidden;
ActiveList gActive = ActiveList::kNone;
HWND gDialog = nullptr;

void Enable(int id, bool enabled) { EnableWindow(GetDlgItem(gDialog, id), enabled); }

// Hide, Up and Down need a selection in the shown list when that list was active last; Up is off
// on its first row and Down on its last. Show needs a selection in the hidden list when that list
// was active last.
void UpdateButtons() {
  const int shown = gShown.Selection();
  const bool fromShown = gActive == ActiveList::kShown && shown >= 0;
  Enable(IDC_COLUMNS_HIDE, fromShown);
  Enable(IDC_COLUMNS_UP, fromShown && shown > 0);
  Enable(IDC_COLUMNS_DOWN, fromShown && shown < gShown.Count() - 1);
  Enable(IDC_COLUMNS_SHOW, gActive == ActiveList::kHidden && gHidden.Selection() >= 0);
}

void AddItem(ListBox& list, int column, int index) {
  list.Insert(ColumnItemText(column, gTab->columns.At(column).title).c_str(), index);
}

// Both lists are refilled from gOrder and neither is active afterward, so all four move buttons
// start disabled.
void FillLists() {
  gShown.Delete(-1);
  gHidden.Delete(-1);
  ColumnLists lists = FillColumnLists(*gOrder);
  for (int column : lists.shown) AddItem(gShown, column, -1);
  for (int column : lists.hidden) AddItem(gHidden, column, -1);
  gActive = ActiveList::kNone;
  UpdateButtons();
}

std::string ItemText(const ListBox& list, int index) {
  char text[256];
  list.GetText(index, text, sizeof text);
  return text;
}

// Moves the selected item of from into to (at index; -1 its sorted end);
// from's selection stays at the same index while an item is there.
void MoveItem(ListBox& from, ListBox& to, int index) {
  // With no selection in from, nothing moves and the buttons are refreshed with no active list.
  const int selected = from.Selection();
  if (selected < 0) {
    gActive = ActiveList::kNone;
    UpdateButtons();
    return;
  }
  std::string text = ItemText(from, selected);
  from.Delete(selected);
  to.Insert(text.c_str(), index);
  // Moving index 2 out of 3 items leaves 2, so the selection is cleared and from stops being
  // active.
  from.SetSelection(selected < from.Count() ? selected : -1);
  if (from.Selection() < 0) gActive = ActiveList::kNone;
  UpdateButtons();
}

void MoveShown(int step) {
  const int selected = gShown.Selection();
  const int target = selected + step;
  // Up on the first row or Down on the last does nothing.
  if (selected < 0 || target < 0 || target >= gShown.Count()) return;
  std::string text = ItemText(gShown, selected);
  gShown.Delete(selected);
  gShown.Insert(text.c_str(), target);
  gShown.SetSelection(target);
  UpdateButtons();
}

void TakeChoice() {
  // The order is rebuilt from the shown texts, top to bottom, for as many columns as the working
  // order has.
  std::vector<std::string> texts;
  for (int i = 0; i < gShown.Count(); ++i) texts.push_back(ItemText(gShown, i));
  *gOrder = OrderFromShownTexts(texts, gOrder->size());
}

void OnCommand(int control, int code) {
  switch (control) {
    case IDC_COLUMNS_SHOWN:
    case IDC_COLUMNS_HIDDEN:
      if (code == LBN_SELCHANGE) {
        gActive = control == IDC_COLUMNS_SHOWN ? ActiveList::kShown : ActiveList::kHidden;
        UpdateButtons();
      }
      break;
    case IDC_COLUMNS_HIDE: MoveItem(gShown, gHidden, -1); break;
    case IDC_COLUMNS_SHOW: {
      const int above = gShown.Selection();
      // The item is inserted at the shown list's selected index, so it lands above the selected
      // row; with nothing selected it goes first.
      MoveItem(gHidden, gShown, above < 0 ? 0 : above);
      break;
    }
    case IDC_COLUMNS_UP: MoveShown(-1); break;
    case IDC_COLUMNS_DOWN: MoveShown(1); break;
    // Reset replaces only the working copy, so a Cancel afterward still leaves the caller's order
    // as the tab has it.
    case IDC_COLUMNS_RESET:
      *gOrder = PluginColumnOrder(gOrder->size());
      FillLists();
      break;
    case IDOK:
      TakeChoice();
      EndDialog(gDialog, TRUE);
      break;
    case IDCANCEL: EndDialog(gDialog, FALSE); break;
  }
}

INT_PTR CALLBACK ColumnProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      gDialog = dialog;
      // The wrappers are rebuilt before attaching, because the statics keep the handles of an
      // earlier run.
      gShown = ListBox();
      gShown.Attach(GetDlgItem(dialog, IDC_COLUMNS_SHOWN));
      gHidden = ListBox();
      gHidden.Attach(GetDlgItem(dialog, IDC_COLUMNS_HIDDEN));
      FillLists();
      return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_CLOSE: EndDialog(dialog, FALSE); return TRUE;
  }
  return FALSE;
}

}  // namespace

bool ColumnDialog::Run(HWND owner, const PluginTab& tab, std::vector<std::int32_t>& order) {
  // The dialog works on a copy: Cancel leaves order as the tab has it.
  order = tab.columns.Order();
  std::vector<std::int32_t> working = order;
  gTab = &tab;
  gOrder = &working;
  // DialogBoxParamA returns -1 when the dialog cannot be created, so only a positive result, from
  // EndDialog's TRUE, counts as OK.
  bool chosen = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_COLUMNS), owner, ColumnProc, 0) > 0;
  gTab = nullptr;
  gOrder = nullptr;
  if (chosen) order = working;
  return chosen;
}
