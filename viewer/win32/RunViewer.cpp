// The viewer's start: single instance, settings, fonts, window class and
// window, and the message loop.
#include "viewer/StartSettings.h"
#include "viewer/ViewerIdentity.h"
#include "viewer/util/win32/Process.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/Fonts.h"
#include "viewer/win32/SingleInstance.h"
#include "viewer/win32/UpdateRegistration.h"
#include "viewer/win32/ViewerIds.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

// How long a second start waits for the first one's window to appear.
constexpr DWORD kFirstWindowWaitMs = 3000;

}  // namespace

// The start settings are read, given the desktop's size and the program folder, before the class
// and window are made, because the window's position, size and maximised state come from
// gWindowSettings; fonts are read before the window too.
HWND CreateViewerWindow(HINSTANCE instance) {
  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  ReadStartSettings(*gViewerSettings, gWindowSettings, gUpdateSettings, desktop.right - desktop.left,
                    desktop.bottom - desktop.top, ExeFolder());
  ReadFontSettings();

  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = ViewerWindow::Procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_VIEWER));
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A class brush names a system colour by its index plus one.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszMenuName = MAKEINTRESOURCEA(IDM_MAIN);
  windowClass.lpszClassName = kViewerWindowClass;
  if (!RegisterClassExA(&windowClass)) {
    ViewerErrorBox("ウィンドウの初期化に失敗しました");
    return nullptr;
  }
  HWND window = CreateWindowExA(WS_EX_ACCEPTFILES, kViewerWindowClass, kViewerLongTitle, WS_POPUP | WS_OVERLAPPEDWINDOW,
                                gWindowSettings.left, gWindowSettings.top, gWindowSettings.width,
                                gWindowSettings.height, nullptr, nullptr, instance, nullptr);
  if (!window) {
    // A window that could not make its controls has said so already.
    if (!gViewer.controlsFailed) ViewerErrorBox("ウィンドウの作成に失敗しました");
    return nullptr;
  }
  ShowWindow(window, gWindowSettings.fullScreen ? SW_MAXIMIZE : SW_SHOW);
  UpdateWindow(window);
  return window;
}

// A second start with a running viewer passes its command line to it and exits with 0; otherwise
// it registers for update checks, makes the window and runs the message loop.
int RunViewer(HINSTANCE instance, HINSTANCE, const char* commandLine, int) {
  gViewer.instance = instance;
  gViewer.commandLine = commandLine ? commandLine : "";
  if (HWND running = FindRunningViewer(kViewerWindowClass, kFirstWindowWaitMs)) {
    HandOver(running, gViewer.commandLine.c_str());
    return 0;
  }
  RegisterForUpdateCheck(kViewerName, kViewerName, kViewerBuild, true);
  // A failed window also exits with 0, after its error box.
  if (!CreateViewerWindow(instance)) return 0;
  MSG message;
  // GetMessageA answers 0 for WM_QUIT and -1 on an error; both end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
