// The plug-in page of the settings sheet: one row per plug-in in tab order
// with a check box for its tab. The order and the check boxes apply on OK; a
// plug-in's own settings, its column choice and the deletion of its recent
// folders act at once and are flagged for the settings command.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "viewer/util/win32/ListBox.h"
#include "viewer/util/win32/ListView.h"
#include "viewer/win32/ColumnDialog.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/PluginManager.h"
#include "viewer/win32/SettingsSheet.h"
#include "viewer/win32/ViewerIds.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

constexpr int kAutoWidth = -100;
constexpr int kNameColumn = 0;
constexpr int kInfoColumn = 1;
constexpr int kPathColumn = 2;
constexpr int kRowButtons[] = {IDC_PLUGINS_UP, IDC_PLUGINS_DOWN, IDC_PLUGINS_COLUMNS, IDC_PLUGINS_CONFIG,
                               IDC_PLUGINS_CLEAR_RECENT};

ListView gTable;
ListBox gKinds;
HWND gPage = nullptr;
// Off while rows are made or moved, whose notifications need no answer.
bool gReady = false;

// A plug-in whose tab is off has its library loaded only while the page
// asks it something.
bool LoadLibraryOf(PluginTab& tab) { return tab.module.Module() || tab.ReloadModule(); }
void ReleaseIfOff(PluginTab& tab) {
  if (!tab.loadFlag) tab.UnloadModule();
}

std::string CellText(int row, int column) {
  RefBuffer text;
  gTable.GetItemText(row, column, text);
  return text.Text();
}

// The plug-in of a row, by its path; NULL when it is gone.
PluginTab* RowPlugin(int row, int* position) {
  if (row < 0 || !PluginManager::FindByPath(CellText(row, kPathColumn).c_str(), position)) return nullptr;
  return gPluginTabs[*position].get();
}

int AddRow(const char* texts[3], bool checked, int index) {
  int row = gTable.InsertItem(texts[kNameColumn], index);
  gTable.SetItemText(row, kInfoColumn, texts[kInfoColumn]);
  gTable.SetItemText(row, kPathColumn, texts[kPathColumn]);
  gTable.SetCheck(row, checked);
  return row;
}

bool HasRecentFolder(const PluginTab& tab) {
  for (const auto& folder : tab.recentDirs) {
    if (folder[0] != '\0') return true;
  }
  return false;
}

void EnableControl(int id, bool enabled) { EnableWindow(GetDlgItem(gPage, id), enabled); }

void UpdateButtons() {
  const int row = gTable.FirstSelected();
  gKinds.Delete(-1);
  if (row < 0) {
    for (int id : kRowButtons) EnableControl(id, false);
    return;
  }
  EnableControl(IDC_PLUGINS_UP, row > 0);
  EnableControl(IDC_PLUGINS_DOWN, row < gTable.ItemCount() - 1);
  EnableControl(IDC_PLUGINS_COLUMNS, true);
  int position = 0;
  PluginTab* tab = RowPlugin(row, &position);
  bool configurable = false;
  if (tab && LoadLibraryOf(*tab)) {
    configurable = tab->module.entry.ConfigDialog != nullptr;
    for (const FilterEntry& kind : tab->module.FileKinds()) gKinds.Insert(kind.description.c_str(), -1);
    ReleaseIfOff(*tab);
  }
  EnableControl(IDC_PLUGINS_CONFIG, configurable);
  EnableControl(IDC_PLUGINS_CLEAR_RECENT, tab && HasRecentFolder(*tab));
}

void Init(HWND page) {
  gPage = page;
  gReady = false;
  gTable = ListView();
  gTable.Attach(GetDlgItem(page, IDC_PLUGINS_TABLE));
  gKinds = ListBox();
  gKinds.Attach(GetDlgItem(page, IDC_PLUGINS_KINDS));
  gTable.SetFullRowSelect(true);
  gTable.SetCheckBoxes(true);
  for (const char* title : {"名前", "情報", "プラグインパス"}) gTable.InsertColumn(title, LVCFMT_LEFT, 0);
  gPluginSettingsFlags.assign(gPluginTabs.size(), PluginSettingsFlags());
  int position = 0;
  for (int priority = 0; PluginManager::FindByPriority(priority, &position); ++priority) {
    PluginTab& tab = *gPluginTabs[position];
    if (!LoadLibraryOf(tab)) continue;
    std::string info = tab.module.InfoText(kInfoAbout);
    std::string path = PluginSectionName(tab.path.c_str());
    const char* texts[3] = {tab.displayName.c_str(), info.c_str(), path.c_str()};
    AddRow(texts, tab.loadFlag, -1);
    ReleaseIfOff(tab);
  }
  gTable.AutoSizeColumn(-1, kAutoWidth);
  gReady = true;
  UpdateButtons();
}

void MoveRow(int step) {
  const int row = gTable.FirstSelected();
  const int target = row + step;
  if (row < 0 || target < 0 || target >= gTable.ItemCount()) return;
  std::string cells[3] = {CellText(row, kNameColumn), CellText(row, kInfoColumn), CellText(row, kPathColumn)};
  const char* texts[3] = {cells[0].c_str(), cells[1].c_str(), cells[2].c_str()};
  bool checked = gTable.IsChecked(row);
  // The buttons are brought up to date once, after the move: disabling the
  // pressed button in between would take the keyboard focus from it.
  gReady = false;
  gTable.DeleteItem(row);
  gTable.Select(AddRow(texts, checked, target));
  gReady = true;
  UpdateButtons();
}

void ChooseColumns() {
  int position = 0;
  PluginTab* tab = RowPlugin(gTable.FirstSelected(), &position);
  if (!tab) return;
  std::vector<std::int32_t> order;
  if (!ColumnDialog::Run(gPage, *tab, order)) return;
  tab->columns.ReplaceOrder(order);
  gPluginSettingsFlags[position].columnsChanged = true;
}

void RunPluginSettings() {
  int position = 0;
  PluginTab* tab = RowPlugin(gTable.FirstSelected(), &position);
  if (!tab) return;
  if (!LoadLibraryOf(*tab)) {
    ShowErrorBox(gPage, "プラグインのロードに失敗しました");
    return;
  }
  if (tab->module.entry.ConfigDialog && tab->module.entry.ConfigDialog(gPage) == kOk) {
    gPluginSettingsFlags[position].rowsChanged = true;
  }
  ReleaseIfOff(*tab);
}

void ClearRecentFolders() {
  int position = 0;
  if (PluginTab* tab = RowPlugin(gTable.FirstSelected(), &position)) tab->ClearRecentDirs();
  UpdateButtons();
}

void OnCommand(int control) {
  switch (control) {
    case IDC_PLUGINS_UP: MoveRow(-1); break;
    case IDC_PLUGINS_DOWN: MoveRow(1); break;
    case IDC_PLUGINS_COLUMNS: ChooseColumns(); break;
    case IDC_PLUGINS_CONFIG: RunPluginSettings(); break;
    case IDC_PLUGINS_CLEAR_RECENT: ClearRecentFolders(); break;
  }
}

// Each plug-in takes its row's number as priority and its check box as Load
// flag. Plug-ins without a row (their library failed to load when the page
// started) keep their flag and follow in their old order, so that no two
// plug-ins share a priority.
void Apply() {
  std::vector<bool> ranked(gPluginTabs.size(), false);
  const int rows = gTable.ItemCount();
  for (int row = 0; row < rows; ++row) {
    int position = 0;
    PluginTab* tab = RowPlugin(row, &position);
    if (!tab) continue;
    ranked[position] = true;
    tab->priority = row;
    tab->loadFlag = gTable.IsChecked(row);
    if (tab->loadFlag) {
      LoadLibraryOf(*tab);
    } else {
      tab->UnloadModule();
    }
  }
  std::vector<std::pair<std::int32_t, int>> rest;  // {old priority, position}
  for (std::size_t each = 0; each < gPluginTabs.size(); ++each) {
    if (!ranked[each]) rest.emplace_back(gPluginTabs[each]->priority, static_cast<int>(each));
  }
  std::sort(rest.begin(), rest.end());
  std::int32_t next = rows;
  for (const auto& each : rest) gPluginTabs[each.second]->priority = next++;
  PluginManager::BuildTabOrder();
  ViewerWindow::BuildTabs();
  ViewerWindow::SelectTab(gViewer.tabs.Selection());
  SettingsSheet::MarkChanged();
}

}  // namespace

INT_PTR CALLBACK PluginPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: Init(page); return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam)); return TRUE;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (header.code == PSN_APPLY) {
        Apply();
      } else if (header.idFrom == IDC_PLUGINS_TABLE && header.code == LVN_ITEMCHANGED && gReady) {
        UpdateButtons();
      }
      SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
      return TRUE;
    }
  }
  return FALSE;
}
