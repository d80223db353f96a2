// Benchmark: listing a folder of game-written replays through the replay
// tab (Quillendorbavant.zpx) and through the default tab (default.zpx), each
// loaded alone, as opening the folder does. Not a test; run it under Wine (or
// Windows) and read the figures:
//   tools/wine-run build/win64/bench/viewer_list_bench.exe [replays]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/frontend/ReplayFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/win32/HostWindow.h"
#include "viewer/ViewerSettings.h"
#include "viewer/util/win32/Process.h"
#include "viewer/win32/PluginManager.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

double Seconds(const LARGE_INTEGER& start, const LARGE_INTEGER& end) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Opens the folder with only the given plug-in loaded; answers the seconds
// and the rows made.
double ListFolder(const TempFolder& root, const char* library, const std::string& folder, int* rows) {
  gPluginFolder = root.MakeFolder("plugin");
  std::string copy = gPluginFolder + "\\" + FileNameOf(library, true);
  CopyFileA(library, copy.c_str(), FALSE);
  ViewerSettings settings((root / "zorve.ini").c_str(), true);
  PluginManager::LoadOne(copy.c_str());
  PluginManager::OrderTabs();
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  ViewerWindow::OpenPath(folder.c_str(), "");
  QueryPerformanceCounter(&end);
  *rows = gPluginTabs.empty() ? 0 : gPluginTabs[0]->list.ItemCount();
  PluginManager::UnloadAll();
  DeleteFileA(copy.c_str());
  return Seconds(start, end);
}

}  // namespace

int main() {
  const int count = __argc > 1 ? std::atoi(__argv[1]) : 10000;
  TempFolder root;
  HostWindow host;
  gMainWindow = host.Window();
  std::string folder = root.MakeFolder("Replay");
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "QDV_Replay%04d.rpy", i);
    ReplayFields fields = {"PLAYER" + std::to_string(i % 97),
                           static_cast<std::uint16_t>(2006 + i % 5),
                           static_cast<std::uint8_t>(1 + i % 12),
                           static_cast<std::uint8_t>(1 + i % 28),
                           static_cast<std::uint32_t>(i * 37),
                           static_cast<std::uint32_t>(i % 1000),
                           1u + i % 9,
                           1u + i % 6,
                           1u + i % 3,
                           std::string(2 * (600 + i % 3000), '\x10')};
    if (!SaveReplay(folder + "\\" + name, fields)) {
      std::printf("could not write %s\n", name);
      return 1;
    }
  }
  QueryPerformanceCounter(&end);
  std::printf("wrote %d replays: %.2f s\n", count, Seconds(start, end));

  int replayRows = 0;
  int defaultRows = 0;
  double replayTab = ListFolder(root, QDV_REPLAY_ZPX, folder, &replayRows);
  double defaultTab = ListFolder(root, QDV_DEFAULT_ZPX, folder, &defaultRows);
  std::printf("replay tab:  %d rows in %.2f s\n", replayRows, replayTab);
  std::printf("default tab: %d rows in %.2f s\n", defaultRows, defaultTab);
  std::printf("replay / default: %.2f\n", replayTab / defaultTab);
  return 0;
}
