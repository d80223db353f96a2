#pragma once
// The portable rules of the update check: finding this program in the update
// information and deciding whether a newer build is published, the time-out
// and proxy texts handed to the download, and the texts shown to the user.
#include <cstdint>
#include <string>

#include "viewer/UpdateInfo.h"

enum UpdateCheckResult { kUpdateCheckFailed = 0, kNoNewerBuild = 1, kNewerBuild = 2 };

// Walks the sections Soft1, Soft2, ... up to the first one missing its
// DistinctName; the first whose DistinctName equals name (ASCII case
// ignored) is the program's. Missing: kUpdateCheckFailed and "NotFound:" +
// name in error. Found: kNewerBuild, with its Version in version, when its
// Build taken as unsigned is above ownBuild; else kNoNewerBuild. Either
// output may be NULL.
int FindNewerBuild(const UpdateInfo& info, const char* name, std::uint32_t ownBuild, std::string* version,
                   std::string* error);

// The setting in seconds, held to 1 .. 3600, in milliseconds.
std::uint32_t UpdateTimeOutMs(std::int32_t seconds);
// "host:port", the proxy text of the download.
std::string ProxyServerText(const char* host, std::int32_t port);

// A version text from the server as it may be shown: control characters
// dropped, then cut to 64 bytes at a character boundary.
std::string ShownVersionText(const std::string& received);

// The question after a newer build was found (program is the long title).
std::string NewerBuildMessage(const char* program, const char* ownVersion, const std::string& foundVersion,
                              bool autoClose);
std::string NoNewerBuildMessage(const char* program);
std::string UpdateFailureMessage(const std::string& error);
