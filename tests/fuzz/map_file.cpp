// Area map files: the header check and every cell's codes, as the area
// loader walks them.
#include <cstddef>
#include <cstdint>

#include "stage/BlockCatalog.h"
#include "stage/MapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MapFileView view;
  if (!ReadMapFile(data, size, view)) return 0;
  unsigned sum = 0;
  for (int row = view.height - 1; row >= 0; --row)
    for (int column = 0; column < view.width; ++column)
      sum += static_cast<unsigned>(DescribeBlock(view.BlockCode(column, row)).kind) + view.ObjectCode(column, row);
  return sum == 0xFFFFFFFFu ? 1 : 0;
}
