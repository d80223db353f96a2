// The main window's procedure, its children and the start-up steps that run
// while it is created; opening command lines, single paths and dropped files.
#include "viewer/win32/ViewerWindow.h"

#include <shellapi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "viewer/Handover.h"
#include "viewer/StartSettings.h"
#include "viewer/ViewerIdentity.h"
#include "viewer/util/TextUtil.h"
#include "viewer/util/win32/FolderScan.h"
#include "viewer/util/win32/Process.h"
#include "viewer/win32/ArchiveAccess.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/Fonts.h"
#include "viewer/win32/ImagePane.h"
#include "viewer/win32/PluginManager.h"
#include "viewer/win32/UpdateCheck.h"
#include "viewer/win32/VersionDialog.h"
#include "viewer/win32/ViewerIds.h"

// Shared by every handler in this file: Procedure stores the window handle on WM_CREATE, and the
// start-up and open steps read the instance, the command line and the child handles from here.
ViewerState gViewer;

namespace {

// Children start at zero size at the origin, and Layout places them later. The id travels in the
// HMENU parameter, as child windows require, so that WM_COMMAND and WM_NOTIFY can tell the
// controls apart.
HWND CreateChild(HWND parent, HINSTANCE instance, DWORD extendedStyle, const char* className, DWORD style, int id,
                 const char* text) {
  return CreateWindowExA(extendedStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

// The lists do not repaint while the rows of an open operation are made.
class RowBatch {
 public:
  // Begin and end are paired by scope, so the batch also ends on every return path of OpenPath.
  RowBatch() { PluginTab::BeginRowBatch(); }
  ~RowBatch() { PluginTab::EndRowBatch(); }
  RowBatch(const RowBatch&) = delete;
  RowBatch& operator=(const RowBatch&) = delete;
};

// A path known to name a file (not a folder): an archive's members, else the
// file itself, are offered to the tabs.
void OpenFile(const char* path, const char* folder) {
  // The callback runs for each member that OpenArchiveFile offers. When it returns false, the path
  // itself is handed to the tabs.
  bool archive =
      OpenArchiveFile(path, [folder](const RowSource& member) { ViewerWindow::AddMemberToTabs(member, folder); });
  if (!archive) ViewerWindow::AddFileToTabs(path, folder);
}

void SetFont(HWND window, const FontHandle& font) {
  // An lParam of FALSE asks the control to take the font without redrawing now.
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
}

}  // namespace

// Returns true only when all eight child handles were made. On false, Procedure shows an error box
// and destroys the window before OnCreate can run.
bool ViewerWindow::CreateControls(HWND window, HINSTANCE instance) {
  // The common controls' classes must be there before the first of them.
  InitCommonControls();
  HWND tab =
      CreateChild(window, instance, WS_EX_CONTROLPARENT, WC_TABCONTROLA, WS_CLIPSIBLINGS | WS_TABSTOP, IDC_TAB, "");
  const DWORD paneStyle = WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                          ES_READONLY | ES_WANTRETURN;
  for (HWND& pane : gViewer.infoPanes) {
    pane = CreateChild(window, instance, WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE, "EDIT", paneStyle, IDC_INFO_PANE, "");
  }
  gViewer.pathBox = CreateChild(window, instance, WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE, "EDIT",
                                WS_TABSTOP | ES_READONLY, IDC_PATH_BOX, "");
  // Each image pane is told its index, 0 or 1.
  for (int i = 0; i < 2; ++i) gViewer.imagePanes[i] = ImagePane::Create(window, instance, i);
  gViewer.renameButton =
      CreateChild(window, instance, WS_EX_CONTROLPARENT, "BUTTON", WS_TABSTOP, IDC_RENAME_BUTTON, "ファイル名変更");
  gViewer.editButton =
      CreateChild(window, instance, WS_EX_CONTROLPARENT, "BUTTON", WS_TABSTOP, IDC_EDIT_BUTTON, "編集");
  gViewer.tabs.Attach(tab);
  return tab && gViewer.infoPanes[0] && gViewer.infoPanes[1] && gViewer.pathBox && gViewer.imagePanes[0] &&
         gViewer.imagePanes[1] && gViewer.renameButton && gViewer.editButton;
}

void ViewerWindow::OnCreate(HWND window) {
  // Set before PluginManager::LoadAll runs below.
  gPluginFolder = std::string(ExeFolder()) + "\\plugin";
  DragAcceptFiles(window, TRUE);
  HANDLE smallIcon = LoadImageA(gViewer.instance, MAKEINTRESOURCEA(IDI_VIEWER), IMAGE_ICON, 16, 16, 0);
  SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  ApplyFonts();
  // Fonts and tab styles are applied before the tabs are built.
  gViewer.tabs.SetMultiLine(gWindowSettings.tabMultiLine);
  gViewer.tabs.SetButtons(gWindowSettings.tabButton);
  PluginManager::LoadAll();
  BuildTabs();
  // The saved tab is clamped only after BuildTabs, because Count depends on it. For example,
  // lastTab 5 with three tabs, or any value with no tabs, becomes 0.
  if (gWindowSettings.lastTab < 0 || gWindowSettings.lastTab >= gViewer.tabs.Count()) gWindowSettings.lastTab = 0;
  SetWindowPos(window, nullptr, gWindowSettings.left, gWindowSettings.top, gWindowSettings.width,
               gWindowSettings.height, SWP_SHOWWINDOW);
  // The saved tab is selected before the command line's paths are opened and again afterwards, so
  // it is the tab shown at the end.
  SelectTab(gWindowSettings.lastTab);
  OpenPathList(window, gViewer.commandLine.c_str());
  SelectTab(gWindowSettings.lastTab);
  ShowRowInfo();
  if (gUpdateSettings.autoCheck) ReportUpdateCheck(window, true);
}

void ViewerWindow::BuildTabs() {
  gViewer.tabs.Delete(-1);
  int position = 0;
  // TabPlugin returns false to end the loop. For each tab index it writes the position in
  // gPluginTabs whose name labels that tab.
  for (int tab = 0; PluginManager::TabPlugin(tab, &position); ++tab) {
    gViewer.tabs.Insert(gPluginTabs[position]->displayName.c_str(), tab);
  }
}

void ViewerWindow::ApplyFonts() {
  for (HWND child : {gViewer.tabs.Window(), gViewer.pathBox, gViewer.renameButton, gViewer.editButton}) {
    SetFont(child, gFonts[0]);
  }
  for (HWND pane : gViewer.infoPanes) SetFont(pane, gFonts[1]);
  // LOGFONT heights may be negative, so the magnitude is used. For example, an lfHeight of -12
  // gives a bar 20 pixels high.
  gViewer.barHeight = std::abs(static_cast<int>(gFontSlots[0].current.lfHeight)) + 8;
}

// The window argument is unused. Paths that do not exist are skipped silently, since OpenPath's
// result is ignored. The title is reset even when nothing was opened.
void ViewerWindow::OpenPathList(HWND, const char* text) {
  std::vector<std::string> paths;
  if (text[0] != '\0' && SplitArgs(text, paths) > 0) {
    SetBusyTitle(true);
    for (const std::string& path : paths) OpenPath(path.c_str(), "");
  }
  SetBusyTitle(false);
}

// Returns false only when the path's attributes cannot be read. The row batch starts only after
// that check. A file named directly keeps the folder it was given, which may be empty.
bool ViewerWindow::OpenPath(const char* path, const char* folder) {
  DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  RowBatch batch;
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    OpenFile(path, folder);
    return true;
  }
  std::vector<std::string> found;
  ScanPath(path, found, "*.*", false, SubfolderDepth());
  // The scan lists files only (it walks the sub-folders itself), so what it
  // found is not looked at again.
  for (const std::string& each : found) OpenFile(each.c_str(), folder[0] != '\0' ? folder : path);
  return true;
}

void ViewerWindow::OnDropFiles(HDROP drop) {
  // The first opened file that makes or finds a row sets this value. If none does, tab 0 is
  // selected below.
  gViewer.firstReceivingTab = -1;
  // An index of 0xFFFFFFFF makes DragQueryFileA return the number of dropped names.
  UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  if (count > 0) {
    SetBusyTitle(true);
    for (UINT i = 0; i < count; ++i) {
      char name[kMaxPath];
      // A name that does not fit the buffer is skipped, not cut.
      UINT length = DragQueryFileA(drop, i, nullptr, 0);
      // The length excludes the terminating null. A length equal to the buffer size therefore
      // fails the test, leaving room for the null in every name that is copied.
      if (length > 0 && length < sizeof name && DragQueryFileA(drop, i, name, sizeof name)) OpenPath(name, "");
    }
    SetBusyTitle(false);
  }
  // Releases the drop handle, so it must come after the last DragQueryFileA call.
  DragFinish(drop);
  SelectTab(gViewer.firstReceivingTab < 0 ? 0 : gViewer.firstReceivingTab);
}

void ViewerWindow::SetBusyTitle(bool busy) {
  SetWindowTextA(gViewer.window, busy ? "NowLoading..." : kViewerLongTitle);
}

void ViewerWindow::SetInfoText(int i, const char* text) {
  HWND targets[3] = {gViewer.infoPanes[0], gViewer.infoPanes[1], gViewer.pathBox};
  // Any other index is ignored.
  if (i >= 0 && i < 3) SetWindowTextA(targets[i], text);
}

void ViewerWindow::EnableRowButtons(bool enabled) {
  EnableWindow(gViewer.renameButton, enabled);
  EnableWindow(gViewer.editButton, enabled);
}

// The depth passed to ScanPath when a folder is opened.
int ViewerWindow::SubfolderDepth() { return gWindowSettings.readSubDir ? -1 : 1; }

void ViewerWindow::OnCopyData(HWND window, const COPYDATASTRUCT& data) {
  std::string text;
  // Data that HandoverText rejects is dropped without a message. Otherwise the text is opened as a
  // command line, in the same way as a drop.
  if (!HandoverText(data.lpData, data.cbData, text)) return;
  gViewer.firstReceivingTab = -1;
  OpenPathList(window, text.c_str());
  SelectTab(gViewer.firstReceivingTab < 0 ? 0 : gViewer.firstReceivingTab);
}

void ViewerWindow::OnCommand(HWND window, int command) {
  switch (command) {
    case IDM_OPEN: OpenFilesDialog(window); break;
    case IDM_EXIT: SendMessageA(window, WM_CLOSE, 0, 0); break;
    case IDM_HELP: OpenHelp(); break;
    case IDM_VERSION: VersionDialog::Run(window); break;
    case IDM_SETTINGS: OpenSettings(window); break;
    case IDM_START_SIZE:
    case IDM_DEFAULT_SIZE: {
      bool start = command == IDM_START_SIZE;
      // SWP_NOMOVE keeps the window's position. The default size is 640 by 480, and the start size
      // comes from the settings.
      SetWindowPos(window, nullptr, 0, 0, start ? gWindowSettings.startWidth : 640,
                   start ? gWindowSettings.startHeight : 480, SWP_NOMOVE | SWP_SHOWWINDOW);
      break;
    }
    case IDM_LIST_CLEAR: OnListMenu(window, 0); break;
    case IDM_LIST_RELOAD: OnListMenu(window, 1); break;
    case IDM_LIST_CSV: OnListMenu(window, 2); break;
    case IDM_LIST_HTML: OnListMenu(window, 3); break;
    case IDC_RENAME_BUTTON: EditOrRename(window, 0); break;
    case IDC_EDIT_BUTTON: EditOrRename(window, 1); break;
  }
}

void ViewerWindow::OnNotify(const NMHDR& header) {
  if (header.idFrom == IDC_TAB && header.code == TCN_SELCHANGE) {
    SelectTab(gViewer.tabs.Selection());
    return;
  }
  // Only the list of the selected tab is handled. Notifications from hidden lists are ignored.
  if (header.idFrom != IDC_LIST || header.hwndFrom != CurrentList()) return;
  // This cast is valid for the list view codes handled below, because NMLISTVIEW begins with an
  // NMHDR.
  const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
  // The XOR picks out the bits that changed. A row going from 0 to LVIS_SELECTED passes the test,
  // while a change only to the focus bit does not.
  if (header.code == LVN_COLUMNCLICK) {
    SortByColumn(change);
  } else if (header.code == LVN_ITEMCHANGED && (change.uChanged & LVIF_STATE) &&
             ((change.uNewState ^ change.uOldState) & LVIS_SELECTED)) {
    // Only selection changes: text changes while rows are filled are not
    // the user's choice of row.
    ShowRowInfo();
  }
}

LRESULT CALLBACK ViewerWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Stored before the children exist because start-up steps, such as SetBusyTitle during
      // OnCreate, use this handle before CreateWindowEx returns.
      gViewer.window = window;
      gMainWindow = window;
      if (!CreateControls(window, gViewer.instance)) {
        ViewerErrorBox("コントロールの作成に失敗しました。");
        // Lets the caller tell a failure of the controls apart from other creation errors.
        gViewer.controlsFailed = true;
        DestroyWindow(window);
        return 0;
      }
      OnCreate(window);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) {
        // A minimized window is marked as full-screen, so WM_CLOSE does not save its rectangle and
        // Layout is not run.
        gWindowSettings.fullScreen = true;
        return 0;
      }
      // Maximized also blocks saving. Only a restored size clears the flag and is laid out.
      gWindowSettings.fullScreen = wParam == SIZE_MAXIMIZED;
      Layout();
      return 0;
    case WM_ACTIVATE:
      // The window repaints without erasing, and only when it is activated while not minimized (a
      // non-zero HIWORD means minimized).
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_CLOSE:
      // The rectangle is saved only for a restored window, so the next start reopens at that place
      // and size.
      if (!gWindowSettings.fullScreen) {
        RECT rect;
        GetWindowRect(window, &rect);
        gWindowSettings.left = rect.left;
        gWindowSettings.top = rect.top;
        gWindowSettings.width = rect.right - rect.left;
        gWindowSettings.height = rect.bottom - rect.top;
      }
      DestroyWindow(window);
      return 0;
    case WM_COPYDATA:
      if (lParam) OnCopyData(window, *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
      return 0;
    case WM_NOTIFY: OnNotify(*reinterpret_cast<const NMHDR*>(lParam)); return 0;
    case WM_COMMAND: OnCommand(window, LOWORD(wParam)); return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      // The cast to short keeps the sign of coordinates left or above the client area, which
      // arrive while the mouse is captured.
      OnSplitterMouse(wParam, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return 0;
  }
  // Messages not handled above go to the default procedure.
  return DefWindowProcA(window, message, wParam, lParam);
}
