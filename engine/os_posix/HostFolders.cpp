/*
 * Folder creation and existence tests on POSIX, with backslashes turned into slashes.
 */
#include "engine/HostFolders.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace {

std::string Slashed(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

bool CreateHostFolder(const std::string& path) {
  std::string host = Slashed(path);
  // An existing name counts only if stat shows a folder, so a file of that name fails.
  if (mkdir(host.c_str(), 0777) == 0 || errno == EEXIST) {
    struct stat info;
    return stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }
  return false;
}

bool HostFileExists(const std::string& path) {
  struct stat info;
  return lstat(Slashed(path).c_str(), &info) == 0;
}
