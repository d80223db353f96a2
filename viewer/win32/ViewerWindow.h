#pragma once
// The viewer's main window: the tab control with each tab's list view, two
// info panes (text or picture), the path box and the rename and edit
// buttons; its start-up, its messages, its commands and its layout.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "viewer/RowSource.h"
#include "viewer/WindowLayout.h"
#include "viewer/win32/TabControl.h"

class PluginTab;

// What the window's parts share (one main window per program).
struct ViewerState {
  HINSTANCE instance = nullptr;
  std::string commandLine;
  HWND window = nullptr;
  TabControl tabs;
  HWND infoPanes[2] = {};  // read-only edit controls
  HWND imagePanes[2] = {};
  HWND pathBox = nullptr;
  HWND renameButton = nullptr;
  HWND editButton = nullptr;
  int barHeight = 20;           // |height of font 1| + 8
  bool controlsFailed = false;  // the window was destroyed while it was made
  // -1 while an open operation has made or found no row yet; then the tab
  // of the first file that did.
  int firstReceivingTab = -1;
  SplitterDrag splitter;
};
extern ViewerState gViewer;

// The window class, and the name of the single-instance mutex.
constexpr const char* kViewerWindowClass = "ZORVE_WindowClass";

class ViewerWindow {
 public:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Start-up (ViewerWindow.cpp).
  static bool CreateControls(HWND window, HINSTANCE instance);
  static void OnCreate(HWND window);
  static void BuildTabs();
  static void ApplyFonts();
  // Opening paths: a command-line text of paths, one path, dropped files.
  static void OpenPathList(HWND window, const char* text);
  static bool OpenPath(const char* path, const char* folder);
  static void OnDropFiles(HDROP drop);
  static void SetBusyTitle(bool busy);
  // i 0 and 1 are the info panes, 2 the path box.
  static void SetInfoText(int i, const char* text);
  static void EnableRowButtons(bool enabled);
  // -1 (every level) with ReadSubDir on, else 1 (the direct sub-folders).
  static int SubfolderDepth();

  // Commands (ViewerCommands.cpp).
  static void SelectTab(int tab);
  static void ShowCurrentList(int tab);
  // The selected tab's plug-in, NULL without tabs.
  static PluginTab* CurrentTab();
  static HWND CurrentList();
  static void PaneKinds(PaneKind* pane1, PaneKind* pane2, bool* hasEdit);
  static void AddFileToTabs(const char* path, const char* folder);
  static void AddMemberToTabs(const RowSource& source, const char* folder);
  static void SortByColumn(const NMLISTVIEW& click);
  static void ShowRowInfo();
  static void SetPaneImage(int pane, HLOCAL bits, HLOCAL info);
  // mode 0 rename, 1 the plug-in's edit dialog.
  static void EditOrRename(HWND window, int mode);
  // command 0 clear, 1 reload, 2 CSV, 3 HTML.
  static void OnListMenu(HWND window, int command);
  static void OpenSettings(HWND window);
  static void OpenFilesDialog(HWND window);
  static void OpenHelp();

  // Layout (ViewerLayout.cpp).
  static void Layout();
  static void PlaceList(HWND main, HWND tab, HWND list);
  static void OnSplitterMouse(WPARAM keys, int x, int y);

 private:
  static LayoutInput CurrentLayoutInput();
  static void ExportList(HWND window, bool html);
  static void Rename(HWND window, PluginTab& tab, int row);
  static void Edit(HWND window, PluginTab& tab, int row);
  static void RereadRow(PluginTab& tab, const char* path, int row);
  static void OnCommand(HWND window, int command);
  static void OnNotify(const NMHDR& header);
  static void OnCopyData(HWND window, const COPYDATASTRUCT& data);
};

// Reads the start settings and fonts, registers the window class and makes
// and shows the main window, whose creation runs the start-up steps (with
// gViewer's instance and command line). NULL, after an error box, when that
// fails.
HWND CreateViewerWindow(HINSTANCE instance);
// WinMain of the viewer; the settings store exists already.
int RunViewer(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand);
