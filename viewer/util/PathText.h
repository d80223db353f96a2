#pragma once
// Parts of CP932 paths. '\' and '/' both separate; the helpers step by
// characters, so a trail byte 0x5C or 0x2F is never taken for a separator.
#include <string>

// Paths are at most this many bytes with their NUL.
constexpr std::size_t kMaxPath = 512;

// Just after the last separator; the whole path when there is none.
const char* PathFileName(const char* path);
// Just after the last '.' of the file-name part; its end when it has none.
const char* PathExtension(const char* path);
// The path without its file-name part and the separator before it
// ("C:\data\x.rpy" and "C:\data\" give "C:\data"); "" without a separator.
std::string PathDirectory(const char* path);
// The file-name part, without its extension unless keepExtension.
std::string FileNameOf(const char* path, bool keepExtension);
// An ASCII letter and ':' at the start.
bool HasDriveLetter(const char* text);
// folder + "\" + name; no separator is added after one that ends folder.
std::string JoinPath(const char* folder, const char* name);
