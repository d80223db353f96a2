// The BMP reader of bitmap.zpx over arbitrary bytes: header, plan and fill
// must stay inside the input and the planned blocks.
#include <cstdint>
#include <vector>

#include "plugins/bitmap/BmpFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BmpHeader header;
  BmpImageLayout layout;
  if (!ReadBmpHeader(data, size, header) || !PlanBmpImage(data, size, header, layout)) return 0;
  std::vector<std::uint8_t> info(layout.infoSize);
  std::vector<std::uint8_t> bits(layout.imageSize);
  FillBmpImage(data, size, header, layout, info.data(), bits.data());
  return 0;
}
