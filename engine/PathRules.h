#pragma once
// How game paths are turned into archive keys and disk paths. Paths are
// CP932 byte strings; '/' and '\' are interchangeable; relative paths resolve
// against the program's folder (the base folder).
#include <string>

// The base folder, ending with a separator. The first time it is needed and
// found empty it is taken from the running program, unless SetBaseDirectory
// came first.
extern std::string gBaseDirectory;
const std::string& BaseDirectory();
// Fixes the base folder (tests use a temporary folder; an empty folder makes
// relative paths resolve against the current folder, as a plug-in wants).
void SetBaseDirectory(const std::string& folder);

// Every byte 'A' to 'Z' becomes 'a' to 'z' (trail bytes of double-byte
// characters included, the same on both sides of every key comparison).
void ToLowerAscii(std::string& path);
// '/' becomes '\'; a path under the base folder loses the base folder.
void ToArchiveKey(std::string& path);
// '/' becomes '\'; a path without a drive letter gets the base folder in
// front. The case of the path is kept, so double-byte names stay intact.
void ToDiskPath(std::string& path);

// The archive entry key of a game path: ToLowerAscii, then ToArchiveKey.
std::string EntryKeyOf(std::string path);
// The disk path of a game path: ToDiskPath.
std::string DiskPathOf(std::string path);
