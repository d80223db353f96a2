#pragma once
// The viewer's check for a newer build of itself on its maker's server.
#include <windows.h>

#include <cstdint>
#include <string>

// Downloads the update information (the maker's address setting) and looks
// for name in it: 0 failed (error says why), 1 no newer build, 2 a newer one
// (version holds its version text). version and error may be NULL.
int CheckForUpdate(const char* name, std::uint32_t ownBuild, std::uint32_t timeOutMs, const char* proxyHost,
                   std::int32_t proxyPort, std::string* version, std::string* error);

// Runs the check with the current update settings and tells the user the
// outcome (quiet: a missing newer build is not told). When the user opens
// the maker's page and AutoClose is on, the main window is asked to close
// (the settings still reach the ini file) and the answer is true.
bool ReportUpdateCheck(HWND owner, bool quiet);
