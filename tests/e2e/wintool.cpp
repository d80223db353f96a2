// qdv_wintool: the Win32 side of the end-to-end tests (wine_e2e.py), for
// what X cannot tell about a Windows program's windows.
//
//   qdv_wintool boxtext CAPTION   prints the text of the message box so captioned (CP932)
//   qdv_wintool client TITLE      prints the client width and height of the window so titled
//   qdv_wintool close TITLE       sends it WM_CLOSE, as its close box does
//
// Exit code 0, or 1 when there is no such window, 2 for a bad command line.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

BOOL CALLBACK CollectStaticText(HWND child, LPARAM longest) {
  char className[32] = {};
  GetClassNameA(child, className, sizeof(className));
  if (lstrcmpiA(className, "Static") == 0) {
    char text[1024] = {};
    GetWindowTextA(child, text, sizeof(text));
    auto* best = reinterpret_cast<std::string*>(longest);
    if (std::strlen(text) > best->size()) *best = text;
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::string command = argv[1];
  HWND window = FindWindowA(command == "boxtext" ? "#32770" : nullptr, argv[2]);
  if (window == nullptr) return 1;
  if (command == "boxtext") {
    std::string text;
    EnumChildWindows(window, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text.empty() ? 1 : 0;
  }
  if (command == "client") {
    RECT client;
    GetClientRect(window, &client);
    std::printf("%ld %ld\n", client.right - client.left, client.bottom - client.top);
    return 0;
  }
  if (command == "close") {
    PostMessageA(window, WM_CLOSE, 0, 0);
    return 0;
  }
  return 2;
}
