// Any member name an archive may hold, put on each archiver's extract
// command line: a name the viewer takes must come back out of the command
// line as exactly one piece, the last, and never as a path that leaves the
// folder an archiver extracts by way of.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "viewer/ArchiverCommand.h"
#include "viewer/ArchiverTable.h"
#include "viewer/util/TextUtil.h"

namespace {

// What the ZIP archiver reads from "\[" and "\]".
std::string UnescapeZip(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '[' || text[i + 1] == ']')) ++i;
    plain += text[i];
  }
  return plain;
}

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
    const std::string member = row.id == kZipRowId ? UnescapeZip(pieces.back()) : pieces.back();
    if (member != name) std::abort();
    if (row.id == kGcaRowId && LeavesTheFolder(name)) std::abort();
  }
  return 0;
}
