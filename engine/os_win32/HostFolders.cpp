/*
 * Folder creation and existence tests on Win32 with paths as given.
 */
#include "engine/HostFolders.h"

#include <windows.h>

bool CreateHostFolder(const std::string& path) {
  // An existing name is accepted only if its attributes show a folder.
  if (CreateDirectoryA(path.c_str(), nullptr) == 0 && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool HostFileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
