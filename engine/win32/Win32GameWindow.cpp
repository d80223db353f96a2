// The product's window: class "sample", title "Quillendorbavant"; a pop-up
// at 0,0 in full screen, otherwise a captioned window whose client area is
// exactly the screen size.
#include <windows.h>

#include "engine/App.h"
#include "engine/GameWindow.h"

namespace {

const char kClassName[] = "sample";
const char kTitle[] = "Quillendorbavant";

// gApp may be null before the app exists; each message is then swallowed. A WM_ACTIVATE with
// wParam 0 is a deactivation and is ignored.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (gApp != nullptr && wParam != 0) gApp->OnActivate();
      return 0;
    // Returning 0 without calling DefWindowProc keeps the window from being destroyed; OnClose
    // decides what happens.
    case WM_CLOSE:
      if (gApp != nullptr) gApp->OnClose();
      return 0;
    case WM_KEYDOWN:
      // Only Escape and Home are told apart; every other key is kOther.
      if (gApp != nullptr)
        gApp->OnKeyDown(wParam == VK_ESCAPE ? WindowKey::kEscape
                        : wParam == VK_HOME ? WindowKey::kHome
                                            : WindowKey::kOther);
      return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

class Win32GameWindow : public GameWindow {
 public:
  Win32GameWindow(HWND window, HINSTANCE instance) : window_(window), instance_(instance) {}
  // The window is destroyed first because a class cannot be unregistered while a window of it
  // exists.
  ~Win32GameWindow() override {
    DestroyWindow(window_);
    UnregisterClassA(kClassName, instance_);
  }

  void* NativeHandle() const override { return window_; }

  // Handles at most one message per call, so the caller loops until kIdle.
  PumpResult PumpMessage() override {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return PumpResult::kIdle;
    if (message.message == WM_QUIT) return PumpResult::kQuit;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return PumpResult::kDispatched;
  }

  // These show states count as hidden or minimised; every other state returns false.
  bool IsHiddenOrMinimised() const override {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    GetWindowPlacement(window_, &placement);
    switch (placement.showCmd) {
      case SW_HIDE:
      case SW_SHOWMINIMIZED:
      case SW_MINIMIZE:
      case SW_SHOWMINNOACTIVE: return true;
      default: return false;
    }
  }

  // Sleep(0) gives up the rest of the time slice without a fixed wait.
  void Idle() override { Sleep(0); }
  void PostQuit() override { PostQuitMessage(0); }
  // ShowCursor keeps a display counter, so each call hides the cursor one level further.
  void HideCursor() override { ShowCursor(FALSE); }

 private:
  HWND window_;
  HINSTANCE instance_;
};

}  // namespace

std::unique_ptr<GameWindow> CreateGameWindow(const WindowSetup& setup) {
  HINSTANCE instance = static_cast<HINSTANCE>(setup.instance);
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = kClassName;
  // Registration fails, for example, while the class is still registered.
  if (RegisterClassExA(&windowClass) == 0) return nullptr;

  HWND window;
  if (setup.fullScreen) {
    window = CreateWindowExA(0, kClassName, kTitle, WS_POPUP, 0, 0, setup.width, setup.height, nullptr, nullptr,
                             instance, nullptr);
  } else {
    window = CreateWindowExA(0, kClassName, kTitle, WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (window != nullptr) {
      RECT client;
      RECT outer;
      GetClientRect(window, &client);
      GetWindowRect(window, &outer);
      // The frame size is the outer size minus the client size. For example, an outer 816 x 639
      // around an 800 x 600 client gives 16 and 39, and the window is resized to setup size plus
      // these.
      int frameWidth = (outer.right - outer.left) - (client.right - client.left);
      int frameHeight = (outer.bottom - outer.top) - (client.bottom - client.top);
      SetWindowPos(window, nullptr, 0, 0, setup.width + frameWidth, setup.height + frameHeight,
                   SWP_NOMOVE | SWP_NOZORDER);
    }
  }
  if (window == nullptr) {
    // Unregisters the class so that a later call can register it again.
    UnregisterClassA(kClassName, instance);
    return nullptr;
  }
  ShowWindow(window, setup.showCommand);
  return std::make_unique<Win32GameWindow>(window, instance);
}
