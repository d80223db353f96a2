/*
 * Points the test archivers at a log file in a temporary folder through QDV_ARCHIVER_LOG, and
 * copies their builds into place. Each copy is recorded, so that the destructor deletes them all
 * and clears the variable.
 */
#include "tests/support/win32/TestArchivers.h"

#include <windows.h>

#include <fstream>
#include <utility>

#include "viewer/util/PathText.h"
#include "viewer/util/win32/Process.h"

namespace {

std::string LogPath(const TempFolder& folder) { return folder / "archivers.log"; }

}  // namespace

TestArchivers::TestArchivers(std::string builds) : builds_(std::move(builds)) {
  SetEnvironmentVariableA("QDV_ARCHIVER_LOG", LogPath(logFolder_).c_str());
}

TestArchivers::~TestArchivers() {
  for (const std::string& path : installed_) DeleteFileA(path.c_str());
  SetEnvironmentVariableA("QDV_ARCHIVER_LOG", nullptr);
}

bool TestArchivers::Install(const char* dll, const char* variant, const std::string& folder) {
  // An empty folder means the program's own folder.
  std::string path = JoinPath(folder.empty() ? ExeFolder() : folder.c_str(), dll);
  std::string source = builds_ + "/" + variant + "/" + dll;
  if (!CopyFileA(source.c_str(), path.c_str(), FALSE)) return false;
  installed_.push_back(path);
  return true;
}

// Only the program's folder is searched, and installed_ keeps the path, so the destructor's delete
// simply fails on it later.
void TestArchivers::Remove(const char* dll) { DeleteFileA(JoinPath(ExeFolder(), dll).c_str()); }

std::vector<std::string> TestArchivers::TakeLog() {
  std::vector<std::string> lines;
  {
    // The stream is closed at the end of this block, before the file is deleted, so the next call
    // sees only newer lines. A missing log gives no lines.
    std::ifstream log(LogPath(logFolder_), std::ios::binary);
    for (std::string line; std::getline(log, line);) lines.push_back(line);
  }
  DeleteFileA(LogPath(logFolder_).c_str());
  return lines;
}
