// Any bytes served as the update information file: parsed, searched for the
// viewer's section, and a found version text composed into the question.
#include <cstdlib>
#include <string>

#include "viewer/UpdateCheckRules.h"
#include "viewer/UpdateInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  UpdateInfo info;
  info.Parse(reinterpret_cast<const char*>(data), size);
  std::string version;
  std::string error;
  int result = FindNewerBuild(info, "ZORVE", 113, &version, &error);
  if (result < kUpdateCheckFailed || result > kNewerBuild) std::abort();
  if (result == kUpdateCheckFailed && error != "NotFound:ZORVE") std::abort();

  const std::string shown = ShownVersionText(version);
  if (shown.size() > 64) std::abort();
  for (char c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
  }
  if (NewerBuildMessage("ZORVE", "Ver1.13", version, true).size() >= 1024) std::abort();
  return 0;
}
