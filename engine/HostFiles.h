#pragma once
// The host's file system, as small as the engine's file code needs it. One
// implementation is compiled in: os_win32 (the product) or os_posix (native
// tests and host tools, where '\' is taken as '/' and names are matched
// without regard to the case of A to Z, as on Windows).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A file opened for reading, shared with other readers.
class HostFile {
 public:
  HostFile() = default;
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;
  ~HostFile() { Close(); }

  bool OpenRead(const std::string& path);
  void Close();
  bool IsOpen() const { return handle_ != kClosed; }
  std::uint64_t Size() const;
  bool Seek(std::uint64_t offset);
  // Reads up to count bytes; returns how many were read (0 at the end or on
  // an error).
  std::size_t Read(void* buffer, std::size_t count);

 private:
  static constexpr std::intptr_t kClosed = -1;
  std::intptr_t handle_ = kClosed;
};

// Writes a whole file so that a crash leaves either the old file or the new
// one: a temporary file in the same folder is written and flushed, then put
// in place of the old one. False when any step fails (the old file is then
// untouched and the temporary file removed).
bool WriteHostFileAtomically(const std::string& path, const void* bytes, std::size_t count);

// Gives a file a new name, replacing a file of that name. False when it
// cannot (the file then keeps its name).
bool RenameHostFile(const std::string& from, const std::string& to);

struct HostFolderEntry {
  std::string name;
  bool isFolder;
  bool isLink;  // a reparse point (Windows) or symbolic link (POSIX)
};

// Every entry of a folder as the host reports it, "." and ".." included
// where the host has them. False when the folder cannot be searched.
bool ListHostFolder(const std::string& folder, std::vector<HostFolderEntry>& entries);

// The running program's folder, ending with a separator (empty when the host
// cannot tell).
std::string HostExecutableDirectory();
