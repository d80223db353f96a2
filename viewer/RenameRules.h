#pragma once
// What a rename may do: give a file a new name in its own folder.
#include <string>

enum class NewNameCheck {
  kOk,
  kUnchanged,  // the same path, at most in another letter case
  kBadName,    // empty, "." or "..", or holds '\', '/', ':' or a control character
  kTooLong,    // the new path would not fit a path buffer
};

// Checks the typed name and builds the file's new path: the old one with the
// name in place of its file-name part.
NewNameCheck CheckNewFileName(const std::string& oldPath, const std::string& name, std::string& newPath);
