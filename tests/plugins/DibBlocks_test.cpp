// The check of the picture blocks a Susie plug-in hands over.
#include "plugins/picbridge/DibBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The BITMAPINFOHEADER fields InfoBlock writes. The defaults describe a 3 x 2, 24-bit picture.
struct Header {
  std::uint32_t size = 40;
  std::int32_t width = 3;
  std::int32_t height = 2;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t clrUsed = 0;
};

// The block starts as at least 40 zero bytes, so every put up to offset 36 lands inside it. After
// the fields are written little-endian, resizing to blockSize either cuts the header short or
// zero-fills the colour or mask area that follows.
std::vector<std::uint8_t> InfoBlock(const Header& h, std::size_t blockSize) {
  std::vector<std::uint8_t> block(blockSize < 40 ? 40 : blockSize, 0);
  auto put = [&](std::size_t at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) block[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  put(0, h.size, 4);
  put(4, static_cast<std::uint32_t>(h.width), 4);
  put(8, static_cast<std::uint32_t>(h.height), 4);
  put(12, 1, 2);
  put(14, h.bitCount, 2);
  put(16, h.compression, 4);
  put(32, h.clrUsed, 4);
  block.resize(blockSize);
  return block;
}

TEST(DibBlocksTest, BlocksMustHoldHeaderMasksColoursAndEveryRow) {
  constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    const char* what;
    Header header;
    std::size_t infoSize;
    std::uint64_t bitsSize;
    bool fits;
  };
  // Row sizes are padded to 4 bytes. For 1 bit, width 33 needs 5 bytes, so a row is 8 bytes, after
  // a 2 x 4 = 8-byte table. 0x40000000 colours x 4 bytes is exactly 2^32, which would wrap to 0.
  // The largest picture needs 0x1FFFFFFFC bytes a row times 2^31 rows, 0xFFFFFFFE00000000. That
  // fits in 64 bits, above kHuge / 2 and below kHuge.
  const Case cases[] = {
      {"24 bits, rows of 12 bytes", {}, 40, 24, true},
      {"one byte of the rows missing", {}, 40, 23, false},
      {"top-down", {40, 3, -2, 24, 0, 0}, 40, 24, true},
      {"8 bits with 256 colours", {40, 3, 2, 8, 0, 0}, 40 + 1024, 8, true},
      {"8 bits, colour table cut", {40, 3, 2, 8, 0, 0}, 40 + 1020, 8, false},
      {"8 bits claiming 16 colours", {40, 3, 2, 8, 0, 16}, 40 + 64, 8, true},
      {"a claim that would wrap in 32 bits", {40, 3, 2, 8, 0, 0x40000000}, 40 + 1024, 8, false},
      {"1 bit", {40, 33, 1, 1, 0, 0}, 40 + 8, 8, true},
      {"16 bits with masks", {40, 3, 2, 16, 3, 0}, 52, 16, true},
      {"16 bits, masks missing", {40, 3, 2, 16, 3, 0}, 40, 16, false},
      {"bit fields at 24 bits", {40, 3, 2, 24, 3, 0}, 52, 24, false},
      {"RLE", {40, 3, 2, 8, 1, 0}, 40 + 1024, kHuge, false},
      {"core header", {12, 3, 2, 24, 0, 0}, 40, 24, false},
      {"V5 header size", {124, 3, 2, 24, 0, 0}, 124, 24, false},
      {"block shorter than a header", {}, 39, 24, false},
      {"width 0", {40, 0, 2, 24, 0, 0}, 40, 24, false},
      {"negative width", {40, -3, 2, 24, 0, 0}, 40, 24, false},
      {"height 0", {40, 3, 0, 24, 0, 0}, 40, 24, false},
      {"2 bits", {40, 3, 2, 2, 0, 0}, 40 + 16, 8, false},
      {"rows past 4 GiB", {40, 0x7FFFFFFF, 3, 32, 0, 0}, 40, 0xFFFFFFFFu, false},
      {"the largest picture", {40, 0x7FFFFFFF, std::numeric_limits<std::int32_t>::min(), 32, 0, 0}, 40, kHuge, true},
      {"the largest picture, short rows",
       {40, 0x7FFFFFFF, std::numeric_limits<std::int32_t>::min(), 32, 0, 0},
       40,
       kHuge / 2,
       false},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> info = InfoBlock(c.header, c.infoSize);
    EXPECT_EQ(DibBlocksFit(info.data(), info.size(), c.bitsSize), c.fits) << c.what;
  }
  // A null info block is refused whatever sizes come with it.
  EXPECT_FALSE(DibBlocksFit(nullptr, 40, 24));
}

}  // namespace
