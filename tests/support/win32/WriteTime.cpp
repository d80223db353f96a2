/*
 * Adds seconds to a file's last-write time in place. The file is opened for its attributes only,
 * and every handle that opens is closed.
 */
#include "tests/support/win32/WriteTime.h"

#include <windows.h>

#include <cstdint>

bool MoveWriteTimeOn(const std::string& path, int seconds) {
  HANDLE file = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  FILETIME written;
  bool moved = GetFileTime(file, nullptr, nullptr, &written);
  if (moved) {
    ULARGE_INTEGER time = {{written.dwLowDateTime, written.dwHighDateTime}};
    // FILETIME counts 100 ns units, so 2 seconds add 20000000. A negative count wraps in the cast,
    // and the unsigned sum then moves the time back by the same amount.
    time.QuadPart += static_cast<std::uint64_t>(seconds) * 10000000;
    written = {time.LowPart, time.HighPart};
    moved = SetFileTime(file, nullptr, nullptr, &written);
  }
  CloseHandle(file);
  return moved;
}
