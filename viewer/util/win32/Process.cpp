/*
 * Holds the process-wide statics: the executable's folder, read once into gExeFolder, and the
 * mutex kept by the first instance. The namespace-scope initializer calls ExeFolder during static
 * initialization, so the folder is current from startup. IsSecondInstance either reports an
 * existing mutex or creates one and keeps it in gInstanceMutex.
 */
#include "viewer/util/win32/Process.h"

#include "viewer/util/Cp932.h"
#include "viewer/util/PathText.h"

namespace {

char gExeFolder[kMaxPath];
HandleHolder gInstanceMutex;

// The process starts with its executable's folder as the current folder.
const bool gExeFolderIsCurrent = ExeFolder() != nullptr;

}  // namespace

HWND gMainWindow = GetDesktopWindow();

const char* ExeFolder() {
  // The path is read only while the cache is empty; a failed or truncated GetModuleFileNameA
  // leaves it empty, so a later call tries again.
  if (gExeFolder[0] == '\0') {
    char path[kMaxPath] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length > 0 && length < sizeof path) CopyText(gExeFolder, PathDirectory(path).c_str());
  }
  SetCurrentDirectoryA(gExeFolder);
  return gExeFolder;
}

bool IsSecondInstance(const char* name, HWND* window) {
  HANDLE existing = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, name);
  if (existing) {
    CloseHandle(existing);
    if (window) *window = FindWindowA(name, nullptr);
    return true;
  }
  // The created mutex stays in gInstanceMutex until its destructor closes it; a NULL from a failed
  // CreateMutexA is stored as is, and Close skips it.
  gInstanceMutex.Hold(CreateMutexA(nullptr, TRUE, name));
  return false;
}

void HandleHolder::Close() {
  if (handle_) CloseHandle(handle_);
  handle_ = nullptr;
}

void HandleHolder::Hold(HANDLE handle) {
  Close();
  handle_ = handle;
}
