/*
 * Decides which archive member names may reach an archiver's command line, and builds that line.
 * ExtractCommandLine first passes the name through IsSafeMemberName, which is stricter for the GCA
 * row because that row writes into a folder. It then escapes brackets for the ZIP row and quotes
 * each argument. Names are stepped through with NextChar, so a double-byte character whose trail
 * byte equals '\' or '[' is neither taken as a separator nor escaped.
 */
#include "viewer/ArchiverCommand.h"

#include <cstring>

#include "viewer/util/Cp932.h"
#include "viewer/util/PathText.h"
#include "viewer/util/Wildcard.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Example: "a/../b" and ".." are refused, while "a..b" and "..." are not; a part must be exactly
// two dots between separators or the ends.
bool HasDotDotPart(const char* name) {
  const char* part = name;
  for (const char* p = name;; p = NextChar(p)) {
    if (*p == '\0' || IsSeparator(*p)) {
      if (p - part == 2 && std::memcmp(part, "..", 2) == 0) return true;
      if (*p == '\0') return false;
      part = p + 1;
    }
  }
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

bool IsFolderEntry(const char* name) { return WildcardMatch("*/", name) || WildcardMatch("*\\", name); }

bool IsSafeMemberName(const char* name, bool extractsToFolder) {
  if (name[0] == '\0') return false;
  // A trail byte is never below 0x40, so bytes are checked one by one.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p != 0; ++p) {
    if (*p < 0x20 || *p == 0x7F || *p == '"') return false;
  }
  if (!extractsToFolder) return true;
  // '*' and '?' are below 0x40 too, so never a trail byte.
  return !IsSeparator(name[0]) && !HasDriveLetter(name) && !HasDotDotPart(name) && !std::strpbrk(name, "*?");
}

std::string EscapeZipBrackets(const char* name) {
  std::string escaped;
  for (const char* p = name; *p != '\0';) {
    const char* next = NextChar(p);
    // Only a single-byte bracket is escaped: "a[1].txt" becomes "a\[1\].txt".
    if (next - p == 1 && (*p == '[' || *p == ']')) escaped += '\\';
    escaped.append(p, next);
    p = next;
  }
  return escaped;
}

bool ExtractCommandLine(const ArchiverRow& row, const char* archivePath, const char* memberName, const char* tempFolder,
                        std::string& command) {
  command.clear();
  if (!IsSafeMemberName(memberName, row.id == kGcaRowId)) return false;
  // An empty folder would leave the archiver to pick where it writes.
  if (row.id == kGcaRowId && tempFolder[0] == '\0') return false;
  std::string member = row.id == kZipRowId ? EscapeZipBrackets(memberName) : std::string(memberName);
  if (row.id == kGcaRowId) {
    command = "ex " + std::string(row.extractOption) + " " + Quoted(archivePath) + " " + Quoted(tempFolder) + " " +
              Quoted(member);
  } else {
    command = std::string(row.extractOption) + " " + Quoted(archivePath) + " " + Quoted(member);
  }
  return true;
}
