// Replay payloads of any shape, in a valid container, read as the game and
// the replay plug-in read them.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/PathRules.h"
#include "engine/QdvContainer.h"
#include "frontend/ReplayFile.h"

namespace {
std::string TemporaryReplay() {
  SetBaseDirectory(std::string());  // the path below is used as it is
  return "/tmp/qdv_replay_payload_" + std::to_string(getpid()) + ".rpy";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = TemporaryReplay();
  const std::vector<std::uint8_t> file = EncodeQdvContainer(data, size);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) std::abort();
  std::fwrite(file.data(), 1, file.size(), out);
  std::fclose(out);

  ReplayFile replay(ReplayFile::kRead);
  const bool loaded = replay.Load(path);
  const ByteBuffer inputs = replay.GetInputs();
  // The input is taken from the payload, never more than it holds.
  if ((!loaded && !inputs.IsEmpty()) || inputs.Size() > size || replay.GetName().size() > size) std::abort();
  std::remove(path.c_str());
  return 0;
}
