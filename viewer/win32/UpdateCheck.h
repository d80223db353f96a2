#pragma once
// The viewer's update check against its maker's server, and its registration
// for the maker's separate update-check tool.
#include <windows.h>

#include <cstdint>

// Registers the program under the maker's registry key when that key exists;
// true when it was written.
bool RegisterForUpdateCheck(const char* distinctName, const char* displayName, std::uint32_t build,
                            bool withFilePath);
// Runs the check with the current update settings and tells the user the
// outcome (quiet: only a newer build or a failure is shown).
void ReportUpdateCheck(HWND owner, bool quiet);
