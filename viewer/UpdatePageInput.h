#pragma once
// What the update settings page stores from its controls into the update
// settings: the three boxes, the proxy host (host only: a "user:password@"
// typed in front is dropped, so no credentials reach the ini file), and the
// leading decimal numbers of the port and time-out texts (0 without digits;
// a time-out below 1 becomes 1).
#include <string>

#include "viewer/StartSettings.h"

struct UpdatePageInput {
  bool autoCheck = false;
  bool autoClose = false;
  bool useProxy = false;
  std::string proxyHost;
  std::string proxyPort;
  std::string timeOut;
};

void StoreUpdatePageInput(const UpdatePageInput& input, UpdateSettings& settings);
