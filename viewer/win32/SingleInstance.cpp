#include "viewer/win32/SingleInstance.h"

#include <cstring>

#include "viewer/Handover.h"
#include "viewer/util/win32/Process.h"

namespace {

constexpr DWORD kPollMs = 50;

}  // namespace

HWND FindRunningViewer(const char* name, DWORD waitMs) {
  HWND window = nullptr;
  if (!IsSecondInstance(name, &window)) return nullptr;
  // The first instance may be starting up: give its window a moment.
  for (DWORD waited = 0; !window && waited < waitMs; waited += kPollMs) {
    Sleep(kPollMs);
    window = FindWindowA(name, nullptr);
  }
  if (!window) {
    // Hold the squatted name as well, so that later starts still find the
    // mutex and then this instance's window.
    static HandleHolder squatted;
    squatted.Hold(CreateMutexA(nullptr, FALSE, name));
  }
  return window;
}

void HandOver(HWND window, const char* commandLine) {
  ShowWindow(window, SW_SHOW);
  if (!IsZoomed(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
  std::size_t length = std::strlen(commandLine);
  if (length == 0 || length >= kMaxHandoverBytes) return;
  COPYDATASTRUCT data = {};
  data.cbData = static_cast<DWORD>(length + 1);
  data.lpData = const_cast<char*>(commandLine);
  SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}
