/*
 * Maps the host file layer onto Win32 ANSI file calls, with paths passed as given. HostFile keeps
 * the HANDLE cast to an integer in handle_. Reads and writes go in chunks of at most 0x40000000
 * bytes, since each call takes a DWORD count, and a save writes a .tmp file that is flushed and
 * moved over the target.
 */
#include "engine/HostFiles.h"

#include <windows.h>

namespace {
HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
}  // namespace

bool HostFile::OpenRead(const std::string& path) {
  Close();
  // FILE_SHARE_READ lets others read the file while it is open but not write or delete it.
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return true;
}

void HostFile::Close() {
  if (IsOpen()) CloseHandle(AsHandle(handle_));
  handle_ = kClosed;
}

std::uint64_t HostFile::Size() const {
  LARGE_INTEGER size;
  if (!IsOpen() || !GetFileSizeEx(AsHandle(handle_), &size)) return 0;
  return static_cast<std::uint64_t>(size.QuadPart);
}

bool HostFile::Seek(std::uint64_t offset) {
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(offset);
  return IsOpen() && SetFilePointerEx(AsHandle(handle_), to, nullptr, FILE_BEGIN);
}

std::size_t HostFile::Read(void* buffer, std::size_t count) {
  std::size_t total = 0;
  auto* out = static_cast<char*>(buffer);
  while (IsOpen() && total < count) {
    // A larger size_t count is split into pieces, so it is never truncated to fit the DWORD.
    DWORD chunk = count - total > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count - total);
    DWORD got = 0;
    // Success with 0 bytes read is end of file; the loop stops and the short total marks the end.
    if (!ReadFile(AsHandle(handle_), out + total, chunk, &got, nullptr) || got == 0) break;
    total += got;
  }
  return total;
}

bool WriteHostFileAtomically(const std::string& path, const void* bytes, std::size_t count) {
  const std::string temporary = path + ".tmp";
  HANDLE file =
      CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  const auto* in = static_cast<const char*>(bytes);
  for (std::size_t done = 0; ok && done < count;) {
    DWORD chunk = count - done > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count - done);
    DWORD written = 0;
    // A write shorter than asked for fails the whole save.
    ok = WriteFile(file, in + done, chunk, &written, nullptr) && written == chunk;
    done += written;
  }
  ok = ok && FlushFileBuffers(file);
  // The handle is closed even when writing failed, and the temporary file is deleted on any
  // failure.
  ok = CloseHandle(file) && ok;
  ok = ok && MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileA(temporary.c_str());
  return ok;
}

bool RenameHostFile(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool ListHostFolder(const std::string& folder, std::vector<HostFolderEntry>& entries) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*.*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    // Any . and .. entries are listed too; a reparse point is reported as a link.
    entries.push_back({found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                       (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return true;
}

std::string HostExecutableDirectory() {
  char path[4096];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
  // A length equal to the buffer size means the path was cut off, so an empty string is returned.
  if (length == 0 || length >= sizeof(path)) return std::string();
  // Cut after the last backslash, stepping over double-byte characters,
  // whose trail byte may be 0x5C as well.
  DWORD cut = 0;
  for (DWORD i = 0; i < length; ++i) {
    if (IsDBCSLeadByte(static_cast<BYTE>(path[i])))
      ++i;
    else if (path[i] == '\\')
      cut = i + 1;
  }
  return std::string(path, cut);
}
