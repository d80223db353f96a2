// Benchmark: listing a folder of game-written replays through the replay
// tab (Quillendorbavant.zpx) and through the default tab (default.zpx), each
// loaded alone, as opening the folder does, against the file system's own
// speed: right before each tab, a bare loop finds every file of the folder,
// opens it, reads it whole, takes its times and closes it. Not a test; run it
// under Wine (or Windows) and read the figures. It needs a display, or the
// list views are never made and it lists 0 rows:
//   (. tools/wine-env.sh; qdv_wine_init; qdv_xvfb_start; qdv_wine_session_start;
//    wine build/win64/bench/viewer_list_bench.exe [replays [rounds]])
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/QdvContainer.h"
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

constexpr int kDistinctReplays = 1000;

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  return CloseHandle(file) && ok;
}

// The floor: what listing the folder costs at least. Answers the seconds;
// files counts the files read.
double BareLoop(const std::string& folder, int* files) {
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  *files = 0;
  std::vector<char> bytes;
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "\\*.*").c_str(), &entry);
  for (bool found = search != INVALID_HANDLE_VALUE; found; found = FindNextFileA(search, &entry)) {
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    HANDLE file = CreateFileA((folder + "\\" + entry.cFileName).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    FILETIME times[3];
    if (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
        GetFileTime(file, &times[0], &times[1], &times[2])) {
      ++*files;
    }
    CloseHandle(file);
  }
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
  QueryPerformanceCounter(&end);
  return Seconds(start, end);
}

void PrintTab(const char* name, int rows, double seconds, int files, double floor) {
  std::printf("bare loop:   %d files in %.2f s (%.3f ms a file)\n", files, floor, 1000 * floor / files);
  std::printf("%s %d rows in %.2f s (%.3f ms a row), %.2f times the bare loop\n", name, rows, seconds,
              1000 * seconds / rows, seconds / floor);
  if (rows == 0) std::printf("no rows: without a display no list view is made (see the command above)\n");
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
  // A thousand different replays, repeated: compressing each file anew
  // would take most of the time on a busy machine.
  std::vector<std::vector<std::uint8_t>> contents;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "QDV_Replay%04d.rpy", i);
    std::string path = folder + "\\" + name;
    bool written = false;
    if (i < kDistinctReplays) {
      ReplayFields fields = {"PLAYER" + std::to_string(i % 97),
                             static_cast<std::uint16_t>(2006 + i % 5),
                             static_cast<std::uint8_t>(1 + i % 12),
                             static_cast<std::uint8_t>(1 + i % 28),
                             static_cast<std::uint32_t>(i * 37),
                             static_cast<std::uint32_t>(i % 1000),
                             1u + i % 9,
                             1u + i % 6,
                             1u + i % 3,
                             std::string(2 * (600 + i * 3 % 3000), '\x10')};
      std::vector<std::uint8_t> payload = ReplayPayloadBytes(fields);
      contents.push_back(EncodeQdvContainer(payload.data(), payload.size()));
      // The game's own writer makes the first file, and the others must
      // match it byte for byte. Its flush to the disk is left out.
      written = i == 0 ? SaveReplay(path, fields) && root.Read("Replay\\" + std::string(name)) == contents[0]
                       : WriteBytes(path, contents.back());
    } else {
      written = WriteBytes(path, contents[i % kDistinctReplays]);
    }
    if (!written) {
      std::printf("could not write %s\n", name);
      return 1;
    }
  }
  QueryPerformanceCounter(&end);
  std::printf("wrote %d replays: %.2f s\n", count, Seconds(start, end));

  // A busy machine makes single runs vary: several rounds show by how much.
  const int rounds = __argc > 2 ? std::atoi(__argv[2]) : 1;
  const struct {
    const char* name;
    const char* library;
  } tabs[] = {{"replay tab: ", QDV_REPLAY_ZPX}, {"default tab:", QDV_DEFAULT_ZPX}};
  for (int round = 0; round < rounds; ++round) {
    for (const auto& tab : tabs) {
      int files = 0;
      int rows = 0;
      double floor = BareLoop(folder, &files);
      double seconds = ListFolder(root, tab.library, folder, &rows);
      PrintTab(tab.name, rows, seconds, files, floor);
    }
  }
  return 0;
}
