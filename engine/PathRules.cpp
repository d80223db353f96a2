#include "engine/PathRules.h"

#include "engine/HostFiles.h"

std::string gBaseDirectory;

namespace {
bool gBaseDirectorySet = false;

void ToBackslashes(std::string& path) {
  for (char& c : path)
    if (c == '/')
      c = '\\';
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
}  // namespace

bool IsCp932LeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

const std::string& BaseDirectory() {
  if (!gBaseDirectorySet) {
    // The program's full path cut after its last separator; the scan steps
    // over double-byte characters, whose trail byte may be 0x5C ('\').
    std::string path = HostExecutablePath();
    std::size_t cut = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (IsCp932LeadByte(static_cast<unsigned char>(path[i])))
        ++i;
      else if (IsSeparator(path[i]))
        cut = i + 1;
    }
    SetBaseDirectory(path.substr(0, cut));
  }
  return gBaseDirectory;
}

void SetBaseDirectory(const std::string& folder) {
  gBaseDirectory = folder;
  gBaseDirectorySet = true;
}

void ToLowerAscii(std::string& path) {
  for (char& c : path)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
}

void ToArchiveKey(std::string& path) {
  ToBackslashes(path);
  std::string base = BaseDirectory();
  ToLowerAscii(base);
  ToBackslashes(base);
  std::string head = path.substr(0, base.size());
  ToLowerAscii(head);
  if (!base.empty() && head == base)
    path.erase(0, base.size());
}

void ToDiskPath(std::string& path) {
  ToBackslashes(path);
  if (path.size() < 2 || path[1] != ':')
    path.insert(0, BaseDirectory());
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
