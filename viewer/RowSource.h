#pragma once
// What one row of a plug-in tab is made from: a plain file, or a member of an
// archive extracted into memory. A row knows which of the two it is; its key
// is the file's path, or the archive's path, '/' and the member's name.
#include <cstdint>
#include <functional>
#include <string>

struct RowSource {
  std::string path;         // the file's path, or the member's name in its archive
  std::string archivePath;  // the archive's path for a member, else ""
  bool member = false;
  std::string creationTime;  // "YYYY/MM/DD hh:mm:ss" or ""
  std::string accessTime;
  std::string writeTime;
  std::uint64_t fileSize = 0;  // a plain file's size, taken with its times
  const void* data = nullptr;  // what the plug-in is given: the path (size 0) or the bytes
  std::uint32_t size = 0;
};

// The row key of a source.
std::string RowKeyOf(const RowSource& source);

// text cut to at most maxBytes bytes, at a character.
std::string FitCellText(const std::string& text, std::size_t maxBytes);

// The text the viewer writes into a host-filled cell (HostField 1 to 8) of a
// row, at most maxBytes bytes (cut at a character). fileSize is asked for the
// size of a plain file only.
std::string HostCellText(std::uint32_t hostField, const RowSource& source,
                         const std::function<std::uint64_t(const char* path)>& fileSize, std::size_t maxBytes);
