/*
 * Finds the parts of a path by stepping through it a whole CP932 character at a time. PathFileName
 * is the base that the extension, directory and name helpers build on.
 */
#include "viewer/util/PathText.h"

#include <cstring>

#include "viewer/util/Cp932.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

const char* PathFileName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; p = NextChar(p)) {
    // The most recent separator wins, so the name starts after the last one.
    if (IsSeparator(*p)) name = p + 1;
  }
  return name;
}

const char* PathExtension(const char* path) {
  const char* name = PathFileName(path);
  const char* extension = nullptr;
  const char* p = name;
  for (; *p != '\0'; p = NextChar(p)) {
    // In a name such as ".cfg", the text after the dot counts as the extension, and FileNameOf
    // without the extension then gives "".
    if (*p == '.') extension = p + 1;
  }
  return extension ? extension : p;
}

std::string PathDirectory(const char* path) {
  const char* name = PathFileName(path);
  if (name == path) return std::string();
  // name - 1 is the separator that PathFileName stepped past, and it is left out of the result.
  return std::string(path, static_cast<std::size_t>(name - 1 - path));
}

std::string FileNameOf(const char* path, bool keepExtension) {
  const char* name = PathFileName(path);
  const char* extension = PathExtension(name);
  if (keepExtension || *extension == '\0') return std::string(name);
  // Example: "C:\d\x.rpy" gives "x". The length is taken up to the character before the last dot.
  return std::string(name, static_cast<std::size_t>(extension - 1 - name));
}

bool HasDriveLetter(const char* text) {
  char c = text[0];
  bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return letter && text[1] == ':';
}

std::string JoinPath(const char* folder, const char* name) {
  std::string joined(folder);
  // An empty folder or one ending in a separator has an empty file-name part, so the name is
  // appended as is.
  if (*PathFileName(folder) != '\0') joined += '\\';
  joined += name;
  return joined;
}
