/*
 * Maps the host file layer onto POSIX calls. Game paths, with backslashes and Windows-style case,
 * pass through ToHostPath before each open, rename or listing. HostFile holds a descriptor in
 * handle_. A write goes to a sibling .tmp file that is synced, closed and renamed over the target,
 * so readers see either the old file or the new one.
 */
#include "engine/HostFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

bool SameIgnoringAsciiCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  // Both strings must end together: "ab" against "abc" stops with b[2] still 'c', so they differ.
  return i == a.size() && b[i] == '\0';
}

// The host form of a game path: '\' becomes '/', and each component that
// does not exist as written is matched against its folder's entries
// regardless of the case of A to Z, as Windows would. Components from the
// first one that matches nothing on are kept as written (a file to create).
std::string ToHostPath(const std::string& path) {
  std::string slashed = path;
  for (char& c : slashed)
    if (c == '\\') c = '/';
  // A path that already exists as written costs one lstat and no folder scan.
  if (slashed.empty() || Exists(slashed)) return slashed;
  std::string resolved = slashed[0] == '/' ? "/" : "";
  std::size_t start = 0;
  bool matching = true;
  while (start <= slashed.size()) {
    std::size_t end = slashed.find('/', start);
    if (end == std::string::npos) end = slashed.size();
    std::string part = slashed.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    // For example, Data\Map.BIN with only data/map.bin on disk: "Data" is missing, so the scan of
    // "." finds "data"; then "data/Map.BIN" is missing, so the scan of "data/" finds "map.bin",
    // giving data/map.bin.
    if (matching && !Exists(resolved + part)) {
      matching = false;
      // If the folder cannot be opened or has no match, matching stays false and every later
      // component is kept as written.
      if (DIR* dir = opendir(resolved.empty() ? "." : resolved.c_str())) {
        while (dirent* entry = readdir(dir)) {
          if (SameIgnoringAsciiCase(part, entry->d_name)) {
            part = entry->d_name;
            matching = true;
            break;
          }
        }
        closedir(dir);
      }
    }
    resolved += part;
    if (end < slashed.size()) resolved += '/';
  }
  return resolved;
}

}  // namespace

bool HostFile::OpenRead(const std::string& path) {
  Close();
  int fd = open(ToHostPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info;
  // A folder opens read-only on POSIX, so it is closed and rejected here and OpenRead fails as it
  // does for a missing file.
  if (fd >= 0 && (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))) {
    close(fd);
    fd = -1;
  }
  if (fd < 0) return false;
  handle_ = fd;
  return true;
}

void HostFile::Close() {
  if (IsOpen()) close(static_cast<int>(handle_));
  handle_ = kClosed;
}

std::uint64_t HostFile::Size() const {
  struct stat info;
  if (!IsOpen() || fstat(static_cast<int>(handle_), &info) != 0) return 0;
  return static_cast<std::uint64_t>(info.st_size);
}

bool HostFile::Seek(std::uint64_t offset) {
  return IsOpen() && lseek(static_cast<int>(handle_), static_cast<off_t>(offset), SEEK_SET) >= 0;
}

std::size_t HostFile::Read(void* buffer, std::size_t count) {
  std::size_t total = 0;
  auto* out = static_cast<char*>(buffer);
  while (IsOpen() && total < count) {
    ssize_t got = read(static_cast<int>(handle_), out + total, count - total);
    // 0 is end of file and a negative value an error; either way the bytes read so far are
    // returned, so a short count marks the end.
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
  }
  return total;
}

bool WriteHostFileAtomically(const std::string& path, const void* bytes, std::size_t count) {
  const std::string target = ToHostPath(path);
  const std::string temporary = target + ".tmp";
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  const auto* in = static_cast<const char*>(bytes);
  for (std::size_t done = 0; ok && done < count;) {
    ssize_t written = write(fd, in + done, count - done);
    ok = written > 0;
    if (ok) done += static_cast<std::size_t>(written);
  }
  ok = ok && fsync(fd) == 0;
  // close runs even after a failed write or fsync, so the descriptor is always released; on any
  // failure the temporary file is unlinked.
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  return ok;
}

bool RenameHostFile(const std::string& from, const std::string& to) {
  return std::rename(ToHostPath(from).c_str(), ToHostPath(to).c_str()) == 0;
}

bool ListHostFolder(const std::string& folder, std::vector<HostFolderEntry>& entries) {
  std::string base = ToHostPath(folder);
  DIR* dir = opendir(base.empty() ? "." : base.c_str());
  if (dir == nullptr) return false;
  if (!base.empty() && base.back() != '/') base += '/';
  while (dirent* entry = readdir(dir)) {
    std::string full = base + entry->d_name;
    struct stat info, target;
    bool isLink = lstat(full.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    // lstat reports the entry itself, while stat follows links, so a link to a folder counts as
    // both link and folder.
    bool isFolder = stat(full.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
    entries.push_back({entry->d_name, isFolder, isLink});
  }
  closedir(dir);
  return true;
}

std::string HostExecutableDirectory() {
  char path[4096];
  ssize_t length = readlink("/proc/self/exe", path, sizeof(path));
  // A result that fills the whole buffer may have been cut off, so it gives an empty string.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof(path)) return std::string();
  std::string full(path, static_cast<std::size_t>(length));
  return full.substr(0, full.rfind('/') + 1);
}
