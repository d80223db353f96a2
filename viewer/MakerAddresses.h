#pragma once
// The maker's addresses in one place: its web server, the update information
// file on it, and the maker's key below the shared registry key of its
// update-check tool. The defaults name a placeholder host of ours under the
// reserved .test domain; a build for a real server changes them here. The
// update check, the registration and the version dialog read the settings
// object, so a test can point them at a server of its own.
#include <string>

constexpr const char* kMakerHost = "www.pollvex.test";
constexpr const char* kMakerSiteUrl = "http://www.pollvex.test/";
constexpr const char* kUpdateInfoUrl = "http://www.pollvex.test/downloads/update.inf";
constexpr const char* kMakerKey = "Qorvix";

struct MakerAddresses {
  std::string host = kMakerHost;
  std::string siteUrl = kMakerSiteUrl;
  std::string updateInfoUrl = kUpdateInfoUrl;
  std::string registryKey = kMakerKey;
};

extern MakerAddresses gMakerAddresses;
