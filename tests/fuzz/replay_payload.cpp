// Replay payloads of any shape, in a valid container, read as the game and
// the replay plug-in read them.
#include <cstdio>
#include <cstdlib>

#include "frontend/ReplayFile.h"
#include "tests/fuzz/ContainerFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteContainerFile("replay_payload", data, size);
  ReplayFile replay(ReplayFile::kRead);
  const bool loaded = replay.Load(path);
  const ByteBuffer inputs = replay.GetInputs();
  // The input is taken from the payload, never more than it holds.
  if ((!loaded && !inputs.IsEmpty()) || inputs.Size() > size || replay.GetName().size() > size) std::abort();
  std::remove(path.c_str());
  return 0;
}
