/*
 * Normalises game paths: separators become '\'. Archive keys are made relative to the base folder,
 * and disk paths are made absolute against it.
 */
#include "engine/PathRules.h"

#include "engine/HostFiles.h"

std::string gBaseDirectory;

namespace {
bool gBaseDirectorySet = false;

void ToBackslashes(std::string& path) {
  for (char& c : path)
    if (c == '/') c = '\\';
}
}  // namespace

const std::string& BaseDirectory() {
  // Taken from the executable's folder only on first use when nothing was set; an explicitly set
  // empty folder stays empty.
  if (!gBaseDirectorySet && gBaseDirectory.empty()) SetBaseDirectory(HostExecutableDirectory());
  return gBaseDirectory;
}

void SetBaseDirectory(const std::string& folder) {
  gBaseDirectory = folder;
  gBaseDirectorySet = true;
}

void ToLowerAscii(std::string& path) {
  for (char& c : path)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

void ToArchiveKey(std::string& path) {
  ToBackslashes(path);
  std::string base = BaseDirectory();
  ToLowerAscii(base);
  ToBackslashes(base);
  // The comparison is case-blind over the first base.size() bytes; a shorter path gives a shorter
  // head and keeps its full form.
  std::string head = path.substr(0, base.size());
  ToLowerAscii(head);
  if (!base.empty() && head == base) path.erase(0, base.size());
}

void ToDiskPath(std::string& path) {
  ToBackslashes(path);
  if (path.size() < 2 || path[1] != ':') path.insert(0, BaseDirectory());
}

std::string EntryKeyOf(std::string path) {
  ToLowerAscii(path);
  ToArchiveKey(path);
  return path;
}

std::string DiskPathOf(std::string path) {
  ToDiskPath(path);
  return path;
}
