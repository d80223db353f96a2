#pragma once
// Folders and file existence on the host, relative to the current folder
// (game paths use '\'; the POSIX edge reads it as '/').
#include <string>

// True when the folder exists afterwards (an existing folder is no error).
bool CreateHostFolder(const std::string& path);
bool HostFileExists(const std::string& path);
