// Any member name an archive may hold, put on each archiver's extract
// command line: a name the viewer takes must come back out of the command
// line as exactly one piece, the last (for the ZIP archiver with its
// brackets escaped), and never as a path that leaves the folder an archiver
// extracts by way of.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "viewer/ArchiverCommand.h"
#include "viewer/ArchiverTable.h"
#include "viewer/util/TextUtil.h"

namespace {

// An absolute name, a drive letter or a ".." part.
bool LeavesTheFolder(const std::string& name) {
  if (name[0] == '\\' || name[0] == '/' || (std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')) {
    return true;
  }
  std::vector<std::string> parts;
  SplitText(name.c_str(), parts, '\\', 0);
  for (const std::string& part : parts) {
    std::vector<std::string> pieces;
    SplitText(part.c_str(), pieces, '/', 0);
    for (const std::string& piece : pieces) {
      if (piece == "..") return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
  const char* archive = "C:\\in\\a b.x";
  const char* folder = "C:\\temp";
  for (int slot = 0; slot < kArchiverSlotCount; ++slot) {
    const ArchiverRow& row = *ArchiverSlotRow(slot);
    std::string command;
    if (!ExtractCommandLine(row, archive, name.c_str(), folder, command)) continue;
    std::vector<std::string> pieces;
    SplitArgs(command.c_str(), pieces);
    const std::size_t expected = row.id == kGcaRowId ? 5 : 3;
    if (pieces.size() != expected || pieces[expected - 2] != (row.id == kGcaRowId ? folder : archive)) std::abort();
    if (pieces.back() != (row.id == kZipRowId ? EscapeZipBrackets(name.c_str()) : name)) std::abort();
    if (row.id == kGcaRowId && LeavesTheFolder(name)) std::abort();
  }
  return 0;
}
