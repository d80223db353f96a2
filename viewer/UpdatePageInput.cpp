#include "viewer/UpdatePageInput.h"

#include <cstdint>

#include "viewer/util/Cp932.h"
#include "viewer/util/TextUtil.h"

namespace {

// The page reads at most this many characters of a number field.
constexpr std::size_t kNumberFieldBytes = 255;

std::int32_t LeadingNumber(const std::string& text) {
  std::string field = text.substr(0, kNumberFieldBytes);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ParseInt64(field.c_str(), false)));
}

// The host behind the last '@' (a whole character, not a trail byte).
const char* HostWithoutCredentials(const char* text) {
  const char* host = text;
  for (const char* p = text; *p != '\0'; p = NextChar(p)) {
    if (*p == '@') host = p + 1;
  }
  return host;
}

}  // namespace

void StoreUpdatePageInput(const UpdatePageInput& input, UpdateSettings& settings) {
  settings.autoCheck = input.autoCheck;
  settings.autoClose = input.autoClose;
  settings.useProxy = input.useProxy;
  CopyText(settings.proxyHost, HostWithoutCredentials(input.proxyHost.c_str()));
  settings.proxyPort = LeadingNumber(input.proxyPort);
  settings.timeOutSeconds = LeadingNumber(input.timeOut);
  if (settings.timeOutSeconds < 1) settings.timeOutSeconds = 1;
}
