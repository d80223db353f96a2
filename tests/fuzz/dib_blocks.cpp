// The check of the picture blocks a Susie plug-in hands over, on arbitrary
// blocks: the first 8 bytes give the size of the bits block, the rest is the
// info block. The check must stay inside the info block and never overflow.
#include <cstdint>
#include <cstring>
#include <vector>

#include "plugins/picbridge/DibBlocks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t bitsSize = 0;
  std::memcpy(&bitsSize, data, sizeof bitsSize);
  std::vector<std::uint8_t> info(data + 8, data + size);
  DibBlocksFit(info.data(), info.size(), bitsSize);
  return 0;
}
