// The commands of the main window on the current tab: tab selection, routing
// opened files to the tabs, sorting, the info panes of the selected row,
// rename and edit, the list menu, the settings and the open dialog.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <utility>
#include <vector>

#include "viewer/OpenFilter.h"
#include "viewer/RenameRules.h"
#include "viewer/StartSettings.h"
#include "viewer/TabRouting.h"
#include "viewer/util/Cp932.h"
#include "viewer/util/PathText.h"
#include "viewer/util/win32/FileFacts.h"
#include "viewer/util/win32/Process.h"
#include "viewer/win32/ArchiveAccess.h"
#include "viewer/win32/CommonDialogs.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/ImagePane.h"
#include "viewer/win32/PluginManager.h"
#include "viewer/win32/RenameDialog.h"
#include "viewer/win32/SettingsSheet.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

constexpr int kAutoWidth = -100;

// Maps a tab index to its plug-in's position in gPluginTabs. Yields nullptr when PluginManager
// finds no plug-in for that tab.
PluginTab* TabAt(int tab) {
  int position = 0;
  return PluginManager::TabPlugin(tab, &position) ? gPluginTabs[position].get() : nullptr;
}

// Routing through the tabs in tab order, for one file or member.
class PluginTabRoute : public TabRoute {
 public:
  // The key is taken once here, so every FindRow call compares with the same key. source is held
  // by reference and must outlive the route.
  PluginTabRoute(const RowSource& source, bool member, const char* folder)
      : source_(source), key_(RowKey::Of(source)), member_(member), folder_(folder) {}
  int TabCount() const override { return static_cast<int>(gTabOrder.size()); }
  int FindRow(int tab) override { return TabAt(tab)->FindRow(key_); }
  bool AddRow(int tab) override {
    PluginTab* plugin = TabAt(tab);
    return member_ ? plugin->AddMemberData(source_, folder_, false, -1)
                   : plugin->AddFile(source_.path.c_str(), folder_, false, -1);
  }

 private:
  const RowSource& source_;
  RowKey key_;
  bool member_;
  const char* folder_;
};

// RouteToTabs picks the tab, starting from gViewer.firstReceivingTab. The list is scrolled and the
// row selected only when the result asks for it.
void Route(const RowSource& source, bool member, const char* folder) {
  PluginTabRoute route(source, member, folder);
  RouteResult result = RouteToTabs(route, gViewer.firstReceivingTab);
  if (!result.selectRow) return;
  ListView& list = TabAt(result.tab)->list;
  list.ScrollToItem(result.row);
  list.Select(result.row);
}

void EmptyPanes() {
  ViewerWindow::SetInfoText(0, "");
  ViewerWindow::SetInfoText(1, "");
}

// The info text of one pane from the plug-in (text export, else picture).
void ShowPane(const PluginModule& module, int pane, const void* data, DWORD size) {
  // Pane 0 uses the plug-in's first pair of exports and pane 1 its second pair.
  GetFileInfoTextProc text = pane == 0 ? module.entry.GetFileInfoText1 : module.entry.GetFileInfoText2;
  GetFileInfoImageProc image = pane == 0 ? module.entry.GetFileInfoImage1 : module.entry.GetFileInfoImage2;
  // When the text export exists it is the only one tried. If it fails, the image export is not
  // used and the pane is emptied.
  if (text) {
    char* info = nullptr;
    if (text(data, size, &info) == kOk && info) {
      ViewerWindow::SetInfoText(pane, info);
      LocalFree(info);
      return;
    }
  } else if (image) {
    HLOCAL bits = nullptr;
    HLOCAL header = nullptr;
    if (image(data, size, &bits, &header) == kOk && bits && header) {
      ViewerWindow::SetPaneImage(pane, bits, header);
      LocalFree(bits);
      LocalFree(header);
      return;
    }
  }
  // Any failure, or a plug-in with neither export, leaves the pane empty instead of showing the
  // previous row's info.
  ViewerWindow::SetInfoText(pane, "");
}

}  // namespace

PluginTab* ViewerWindow::CurrentTab() { return TabAt(gViewer.tabs.Selection()); }

HWND ViewerWindow::CurrentList() {
  PluginTab* tab = CurrentTab();
  return tab ? tab->list.Window() : nullptr;
}

void ViewerWindow::SelectTab(int tab) {
  // An index outside the tab control falls back to the first tab.
  if (tab < 0 || tab >= gViewer.tabs.Count()) tab = 0;
  if (PluginTab* plugin = TabAt(tab)) {
    // The list is created before PlaceList sizes it. lastTab is saved only when a plug-in owns the
    // tab.
    plugin->CreateList();
    PlaceList(gViewer.window, gViewer.tabs.Window(), plugin->list.Window());
    plugin->list.AutoSizeColumn(-1, kAutoWidth);
    gViewer.tabs.Select(tab);
    ShowCurrentList(tab);
    gWindowSettings.lastTab = tab;
  }
  // Layout runs even when no plug-in was found. The panes and the name box are cleared because no
  // row is selected yet.
  Layout();
  EmptyPanes();
  SetInfoText(2, "");
}

void ViewerWindow::ShowCurrentList(int tab) {
  int position = 0;
  // Walks every plug-in in priority order. Only a loaded plug-in on the given tab is raised and
  // shown; every other created list is hidden, and plug-ins without a list are skipped.
  for (int priority = 0; PluginManager::FindByPriority(priority, &position); ++priority) {
    PluginTab& plugin = *gPluginTabs[position];
    HWND list = plugin.list.Window();
    if (!list) continue;
    if (plugin.loadFlag && plugin.tabIndex == tab) {
      SetWindowPos(list, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    } else {
      SetWindowPos(list, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_HIDEWINDOW);
    }
  }
}

void ViewerWindow::PaneKinds(PaneKind* pane1, PaneKind* pane2, bool* hasEdit) {
  PluginTab* tab = CurrentTab();
  // With no current tab, both panes count as text and the edit button as present.
  if (!tab) {
    *pane1 = *pane2 = kPaneText;
    *hasEdit = true;
    return;
  }
  const PluginModule& module = tab->module;
  *pane1 = PaneKindOf(module.entry.GetFileInfoText1 != nullptr, module.entry.GetFileInfoImage1 != nullptr);
  *pane2 = PaneKindOf(module.entry.GetFileInfoText2 != nullptr, module.entry.GetFileInfoImage2 != nullptr);
  *hasEdit = module.entry.EditDialog != nullptr;
}

void ViewerWindow::AddFileToTabs(const char* path, const char* folder) {
  RowSource source;
  source.path = path;
  Route(source, false, folder);
}

void ViewerWindow::AddMemberToTabs(const RowSource& source, const char* folder) { Route(source, true, folder); }

void ViewerWindow::SortByColumn(const NMLISTVIEW& click) {
  PluginTab* tab = CurrentTab();
  if (!tab) return;
  // ColumnAt maps the clicked sub-item to the plug-in's column, and the sort mode comes from that
  // column. A negative result means no sortable column, so nothing changes.
  int column = tab->columns.ColumnAt(click.iSubItem);
  if (column < 0) return;
  tab->list.Sort(click.iSubItem, tab->columns.SortModeOf(column));
  // Sorting can move a different row into first selected place, so the panes are refreshed.
  ShowRowInfo();
}

void ViewerWindow::ShowRowInfo() {
  PluginTab* tab = CurrentTab();
  int row = tab ? tab->list.FirstSelected() : -1;
  const RowKey* key = row >= 0 ? tab->KeyOfRow(row) : nullptr;
  if (!key) {
    EmptyPanes();
    SetInfoText(2, "");
    EnableRowButtons(false);
    return;
  }
  // Rename and edit are enabled only for a file row, never for an archive member. The name box
  // shows the key's file name.
  EnableRowButtons(!key->member);
  SetInfoText(2, FileNameOf(key->Text().c_str(), true).c_str());

  const PluginModule& module = tab->module;
  if (!module.entry.IsSupported) {
    EmptyPanes();
    return;
  }
  RefBuffer bytes;
  const void* data = key->path.c_str();
  DWORD size = 0;
  // A file is first offered by path with size 0. If IsSupported accepts that, the panes get the
  // path text and size 0. A member, or a file refused by path, is read into bytes (a member is
  // extracted from its archive) and must then pass IsSupported on its content.
  if (key->member || !module.entry.IsSupported(data, 0)) {
    bool read = key->member ? ExtractRowMember(key->archivePath.c_str(), key->path.c_str(), bytes)
                            : ReadFileToRefBuffer(key->path.c_str(), bytes, 0, true);
    if (!read || !module.entry.IsSupported(bytes.Data(), bytes.Size())) {
      EmptyPanes();
      return;
    }
    data = bytes.Data();
    size = bytes.Size();
  }
  // bytes lives until both panes are filled, so data stays valid for both calls.
  for (int pane = 0; pane < 2; ++pane) ShowPane(module, pane, data, size);
}

void ViewerWindow::SetPaneImage(int pane, HLOCAL bits, HLOCAL info) {
  ImagePane::SetPicture(gViewer.imagePanes[pane], pane, bits, info);
  InvalidateRect(gViewer.window, nullptr, FALSE);
}

void ViewerWindow::EditOrRename(HWND window, int mode) {
  PluginTab* tab = CurrentTab();
  int row = tab ? tab->list.FirstSelected() : -1;
  const RowKey* key = row >= 0 ? tab->KeyOfRow(row) : nullptr;
  // Member rows and an empty selection are ignored. Mode 0 renames and any other mode edits.
  if (!key || key->member) return;
  if (mode == 0) {
    Rename(window, *tab, row);
  } else {
    Edit(window, *tab, row);
  }
}

void ViewerWindow::Rename(HWND window, PluginTab& tab, int row) {
  // The path is copied because RereadRow may change or drop the row the key belongs to.
  const std::string oldPath = tab.KeyOfRow(row)->path;
  std::string name = FileNameOf(oldPath.c_str(), true);
  if (!RenameDialog::Run(window, name)) return;
  std::string newPath;
  // Only kOk goes on to MoveFileA. An unchanged name returns silently, while bad characters and an
  // overlong name each show their own error box.
  switch (CheckNewFileName(oldPath, name, newPath)) {
    case NewNameCheck::kUnchanged: return;
    case NewNameCheck::kBadName:
      ViewerErrorBox("ファイル名に使えない文字が含まれています。\n\\ / : や制御文字は使えません。");
      return;
    case NewNameCheck::kTooLong: ViewerErrorBox("ファイル名が長すぎます。"); return;
    case NewNameCheck::kOk: break;
  }
  // The error box warns that MoveFileA may have failed because the new name is already taken.
  if (!MoveFileA(oldPath.c_str(), newPath.c_str())) {
    ViewerErrorBox("ファイル名の変更に失敗しました。\n既存のファイル名を指定している可能性があります！");
    return;
  }
  // The row is read again under its new path at the same index.
  RereadRow(tab, newPath.c_str(), row);
}

void ViewerWindow::Edit(HWND window, PluginTab& tab, int row) {
  if (!tab.module.entry.EditDialog) return;
  // The dialog runs its own message loop: keep the path, not the key.
  const std::string path = tab.KeyOfRow(row)->path;
  if (tab.module.entry.EditDialog(window, path.c_str()) != kOk) return;
  RereadRow(tab, path.c_str(), row);
}

void ViewerWindow::RereadRow(PluginTab& tab, const char* path, int row) {
  // A file the plug-in no longer takes leaves the tab, so that it can be
  // opened again wherever it belongs.
  if (tab.AddFile(path, "", false, row)) {
    // On success the same row index is selected again; ShowRowInfo then refreshes the panes either
    // way.
    tab.list.Select(row);
  } else {
    tab.DropRow(row);
  }
  ShowRowInfo();
}

void ViewerWindow::OnListMenu(HWND window, int command) {
  PluginTab* tab = CurrentTab();
  if (!tab) return;
  // Command 0 clears the rows, 1 reloads the plug-in module, and 2 and 3 export as CSV and HTML.
  // Any other value does nothing.
  switch (command) {
    case 0:
      tab->ClearRows();
      ShowRowInfo();
      break;
    case 1:
      tab->ReloadModule();
      ShowRowInfo();
      break;
    case 2:
    case 3: ExportList(window, command == 3); break;
  }
}

void ViewerWindow::OpenSettings(HWND window) {
  // The flags are cleared before the sheet runs and again afterwards, so no flags survive from one
  // run to the next.
  gPluginSettingsFlags.clear();
  int current = gViewer.tabs.Selection();
  SettingsSheet::Run(window, "設定");
  // A column choice and a plug-in's own settings take effect at once, so
  // their lists are made again also when the sheet was cancelled.
  int position = 0;
  for (int priority = 0; PluginManager::FindByPriority(priority, &position); ++priority) {
    PluginTab& tab = *gPluginTabs[position];
    // A plug-in with no flag entry was not touched by the sheet and is skipped.
    if (position >= static_cast<int>(gPluginSettingsFlags.size())) continue;
    const PluginSettingsFlags& flags = gPluginSettingsFlags[position];
    // The chosen order reaches the ini file also for a tab that is off.
    if (flags.columnsChanged) tab.WriteColumnPos();
    if (!tab.loadFlag) continue;
    // After a column change the list is created and its columns inserted. Then the rows are
    // rebuilt, which also happens after a row-only change.
    if (flags.columnsChanged) {
      tab.CreateList();
      tab.InsertColumns();
    }
    if (flags.columnsChanged || flags.rowsChanged) {
      tab.CreateList();
      tab.RebuildRows();
    }
  }
  // Reselects the tab that was current before the sheet, which also lays out the window and clears
  // the panes.
  SelectTab(current);
  gPluginSettingsFlags.clear();
}

void ViewerWindow::OpenFilesDialog(HWND window) {
  std::vector<FilterEntry> entries;
  // Filter entries follow the tab order. The archive entry comes last and only when
  // ArchiveFilePatterns yields patterns.
  for (int position : gTabOrder) {
    for (FilterEntry& kind : gPluginTabs[position]->module.FileKinds()) entries.push_back(std::move(kind));
  }
  std::string archives;
  if (ArchiveFilePatterns(archives)) entries.push_back({archives, "圧縮ファイル(" + archives + ")"});
  std::string filter = BuildOpenFilter(entries);

  std::vector<std::string> paths;
  if (!::OpenFilesDialog(window, paths, filter.c_str(), gWindowSettings.lastDir, nullptr, 1)) return;
  // Reset to -1 before opening, so afterwards a value of 0 or more names a tab that received a
  // file. If it stays -1, no tab is selected.
  gViewer.firstReceivingTab = -1;
  for (const std::string& path : paths) OpenPath(path.c_str(), "");
  // lastDir becomes the folder of the first chosen file.
  if (!paths.empty()) CopyText(gWindowSettings.lastDir, PathDirectory(paths[0].c_str()).c_str());
  if (gViewer.firstReceivingTab >= 0) SelectTab(gViewer.firstReceivingTab);
}

void ViewerWindow::OpenHelp() {
  std::string help = std::string(ExeFolder()) + "\\zorve.chm";
  // No help file ships with the viewer, so the box names the path where one
  // is looked for.
  if (GetFileAttributesA(help.c_str()) == INVALID_FILE_ATTRIBUTES) {
    ViewerErrorBox(("ヘルプファイルが見つかりません。\n" + help).c_str());
    return;
  }
  ShellExecuteA(GetDesktopWindow(), nullptr, help.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
