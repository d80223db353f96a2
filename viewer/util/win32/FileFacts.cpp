/*
 * Answers file sizes, times and contents through Windows file calls. Sizes, times and contents
 * open the file through ReadHandle, which closes it when the call returns. ReadFileStamp instead
 * reads the attributes without opening the file. Failures answer 0, an empty text or false.
 */
#include "viewer/util/win32/FileFacts.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The file opened for reading, shared with other readers; closed on exit.
// A folder is not opened: without backup semantics CreateFile refuses it, so
// no look at its attributes is needed first.
class ReadHandle {
 public:
  explicit ReadHandle(const char* path) {
    // With sharing for readers only, a file held open elsewhere for writing fails to open here.
    handle_ = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ReadHandle(const ReadHandle&) = delete;
  ReadHandle& operator=(const ReadHandle&) = delete;
  ~ReadHandle() {
    if (IsOpen()) CloseHandle(handle_);
  }
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace

std::uint64_t FileSize64(const char* path) {
  ReadHandle file(path);
  if (!file.IsOpen()) return 0;
  DWORD high = 0;
  DWORD low = GetFileSize(file.Get(), &high);
  if (low == INVALID_FILE_SIZE) return 0;
  // The high half goes above the low one: high 1 and low 16 give 4294967312.
  return static_cast<std::uint64_t>(high) << 32 | low;
}

std::uint32_t FileSizeOf(const char* path) {
  ReadHandle file(path);
  if (!file.IsOpen()) return 0;
  // Without a high half only the low 32 bits of the size are answered.
  DWORD low = GetFileSize(file.Get(), nullptr);
  return low == INVALID_FILE_SIZE ? 0 : low;
}

bool ReadFileStamp(const char* path, FileStamp& stamp) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  // A folder counts as a failure just as a missing path does.
  if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return false;
  }
  stamp.size = static_cast<std::uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
  stamp.times[kCreationTime] = data.ftCreationTime;
  stamp.times[kAccessTime] = data.ftLastAccessTime;
  stamp.times[kWriteTime] = data.ftLastWriteTime;
  return true;
}

std::string FileTimeText(const char* path, FileTimeKind which, bool withDate, bool withTime) {
  FILETIME times[3] = {};
  {
    ReadHandle file(path);
    // GetFileTime fills creation, access and write time in FileTimeKind order, so times[which] is
    // the asked one; the inner block closes the file before formatting.
    if (!file.IsOpen() || !GetFileTime(file.Get(), &times[0], &times[1], &times[2])) return {};
  }
  return FileTimeToText(times[which], false, withDate, withTime);
}

std::string FileTimeToText(const FILETIME& time, bool alreadyLocal, bool withDate, bool withTime) {
  FILETIME local = time;
  // File system times are UTC; they become local time unless the caller says they already are.
  if (!alreadyLocal) FileTimeToLocalFileTime(&time, &local);
  SYSTEMTIME parts = {};
  FileTimeToSystemTime(&local, &parts);
  char date[32];
  char clock[32];
  std::snprintf(date, sizeof date, "%04u/%02u/%02u", parts.wYear, parts.wMonth, parts.wDay);
  std::snprintf(clock, sizeof clock, "%02u:%02u:%02u", parts.wHour, parts.wMinute, parts.wSecond);
  if (withDate && withTime) return std::string(date) + " " + clock;
  if (withDate) return date;
  if (withTime) return clock;
  return {};
}

bool ReadFileToRefBuffer(const char* path, RefBuffer& buffer, std::uint32_t max, bool strict) {
  // One opening serves for the size and the bytes.
  ReadHandle file(path);
  if (!file.IsOpen()) return false;
  DWORD n = GetFileSize(file.Get(), nullptr);
  if (n == INVALID_FILE_SIZE || n == 0) return false;
  // With max 100, a 50-byte file fails when strict and reads 50 bytes otherwise; a 300-byte file
  // reads 100. Max 0 reads the whole file.
  if (max != 0) {
    if (n < max && strict) return false;
    if (n >= max) n = max;
  }
  void* block = std::malloc(n);
  if (!block) return false;
  DWORD done = 0;
  // ReadFile may deliver fewer bytes than asked, so reading goes on; 0 bytes means the file ended
  // before its size, which fails below.
  for (DWORD got = 0; done < n; done += got) {
    if (!ReadFile(file.Get(), static_cast<std::uint8_t*>(block) + done, n - done, &got, nullptr) || got == 0) break;
  }
  if (done != n) {
    std::free(block);
    return false;
  }
  // The malloc block goes to buffer through Attach and is not freed here.
  buffer.Attach(block, n);
  return !buffer.Empty();
}
