// Save and replay files as they come from disk.
#include <cstdlib>
#include <vector>

#include "engine/QdvContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> payload;
  if (!DecodeQdvContainer(data, size, payload)) return 0;
  // What decodes must survive a round trip.
  std::vector<std::uint8_t> file = EncodeQdvContainer(payload.data(), payload.size());
  std::vector<std::uint8_t> again;
  if (!DecodeQdvContainer(file.data(), file.size(), again) || again != payload) std::abort();
  return 0;
}
