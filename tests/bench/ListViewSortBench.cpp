// Benchmark: sorting a list view of 10,000 rows by one column in each mode.
// Not a test; run it under Wine (or Windows) and read the figures:
//   tools/wine-run build/win64/bench/listview_sort_bench.exe [rows]
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/support/win32/HostWindow.h"
#include "viewer/util/TextUtil.h"
#include "viewer/util/win32/ListView.h"

int main() {
  const int kRows = __argc > 1 ? atoi(__argv[1]) : 10000;
  HostWindow host;
  ListView list;
  list.Attach(host.AddChild(WC_LISTVIEWA, LVS_REPORT, 1005));
  list.InsertColumn("name", LVCFMT_LEFT, 100);
  list.InsertColumn("size", LVCFMT_RIGHT, 100);
  list.InsertColumn("real", LVCFMT_RIGHT, 100);

  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  auto milliseconds = [&] { return 1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart; };

  std::uint32_t seed = 12345;  // a fixed shuffle
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  QueryPerformanceCounter(&start);
  // Wine's list view repaints after every change unless told not to: about
  // 1.5 ms a row, against a few microseconds without.
  SendMessageA(list.Window(), WM_SETREDRAW, FALSE, 0);
  for (int i = 0; i < kRows; ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "replay %05u.rpy", next() % 100000);
    int row = list.InsertItem(text, -1);
    char size[32];
    list.SetItemText(row, 1, FormatUInt64(size, next() % 10000000, true));
    std::snprintf(text, sizeof text, "%u.%03u", next() % 1000, next() % 1000);
    list.SetItemText(row, 2, text);
  }
  QueryPerformanceCounter(&end);
  SendMessageA(list.Window(), WM_SETREDRAW, TRUE, 0);
  std::printf("insert %d rows (redraw off): %.1f ms\n", kRows, milliseconds());

  struct Run {
    const char* what;
    int column;
    ListSort mode;
  };
  const Run runs[] = {{"text (locale)", 0, kSortLocaleText},
                      {"bytes", 0, kSortBytes},
                      {"integer with commas", 1, kSortIntegerCommas},
                      {"real", 2, kSortReal}};
  for (const Run& run : runs) {
    for (const char* direction : {"ascending", "descending"}) {
      QueryPerformanceCounter(&start);
      list.Sort(run.column, run.mode);
      QueryPerformanceCounter(&end);
      std::printf("sort %d rows, %s, %s: %.1f ms\n", kRows, run.what, direction, milliseconds());
    }
  }
  return 0;
}
