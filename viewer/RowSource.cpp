/*
 * Derives the texts the viewer shows for a row: its key, and the cell text for each host field.
 * FullText computes that text from the source, and HostCellText then cuts it to the cell's byte
 * limit. A member takes its folder and file name from its archive's path, and a plain file from
 * its own path.
 */
#include "viewer/RowSource.h"

#include <vector>

#include "plugins/shared/PluginTypes.h"
#include "viewer/util/Cp932.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

namespace {

std::string MemberJoin(const std::string& archive, const std::string& member) { return archive + "/" + member; }

std::string FullText(std::uint32_t hostField, const RowSource& source,
                     const std::function<std::uint64_t(const char*)>& fileSize) {
  const char* path = source.path.c_str();
  switch (hostField) {
    case FullPath: return RowKeyOf(source);
    case Directory: return PathDirectory(source.member ? source.archivePath.c_str() : path);
    case FileName:
      // A member's name follows its archive's file name, e.g. "x.zip/a.rpy".
      return source.member ? MemberJoin(PathFileName(source.archivePath.c_str()), source.path)
                           : std::string(PathFileName(path));
    case Extension: return PathExtension(path);
    case CreationTime: return source.creationTime;
    case AccessTime: return source.accessTime;
    case WriteTime: return source.writeTime;
    case FileSize: {
      char text[kUInt64TextSize];
      // Only a plain file calls fileSize; a member uses the size of its bytes in memory.
      return FormatUInt64(text, source.member ? source.size : fileSize(path), true);
    }
  }
  return std::string();
}

}  // namespace

std::string RowKeyOf(const RowSource& source) {
  return source.member ? MemberJoin(source.archivePath, source.path) : source.path;
}

std::string FitCellText(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // The buffer holds maxBytes bytes plus a terminator, and the text is returned up to that
  // terminator.
  std::vector<char> cut(maxBytes + 1);
  CopyText(cut.data(), cut.size(), text.c_str());
  return cut.data();
}

std::string HostCellText(std::uint32_t hostField, const RowSource& source,
                         const std::function<std::uint64_t(const char* path)>& fileSize, std::size_t maxBytes) {
  return FitCellText(FullText(hostField, source, fileSize), maxBytes);
}
