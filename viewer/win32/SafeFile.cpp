/*
 * Replaces a file by writing the bytes to a temporary file made by GetTempFileNameA in the
 * target's folder (the current folder when the path has none), flushing it, and moving it over the
 * target with write-through. Any failure deletes the temporary and leaves the target as it was.
 */
#include "viewer/win32/SafeFile.h"

#include <windows.h>

#include "viewer/util/PathText.h"

bool WriteFileReplacing(const char* path, const std::string& bytes) {
  std::string folder = PathDirectory(path);
  char temporary[MAX_PATH];
  if (!GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "qdv", 0, temporary)) return false;
  HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool written = file != INVALID_HANDLE_VALUE;
  if (written) {
    DWORD count = 0;
    written = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) &&
              count == bytes.size() && FlushFileBuffers(file);
    // The handle is closed even after a failed write, and a failed close fails the whole write.
    written = CloseHandle(file) && written;
  }
  if (written) written = MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!written) DeleteFileA(temporary);
  return written;
}
