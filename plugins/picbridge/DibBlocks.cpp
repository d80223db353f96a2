#include "plugins/picbridge/DibBlocks.h"

#include "engine/LittleEndian.h"

namespace {

constexpr std::uint64_t kHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

}  // namespace

bool DibBlocksFit(const std::uint8_t* info, std::uint64_t infoSize, std::uint64_t bitsSize) {
  if (!info || infoSize < kHeaderSize || ReadLe32(info) != kHeaderSize) return false;
  std::int64_t width = static_cast<std::int32_t>(ReadLe32(info + 4));
  std::int64_t height = static_cast<std::int32_t>(ReadLe32(info + 8));
  std::uint32_t bitCount = ReadLe32(info + 12) >> 16;  // after the 16-bit plane count
  std::uint32_t compression = ReadLe32(info + 16);
  std::uint64_t claimedColours = ReadLe32(info + 32);
  if (width <= 0 || height == 0) return false;
  switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: break;
    default: return false;
  }
  std::uint64_t masks = 0;
  if (compression == kBitFields && (bitCount == 16 || bitCount == 32)) {
    masks = 3;
  } else if (compression != kRgb) {
    return false;
  }
  // GDI reads as many colours as the header claims, else the full table of
  // the depth; every size here is 64-bit, so no claim can wrap.
  std::uint64_t colours = claimedColours != 0 ? claimedColours : bitCount <= 8 ? 1u << bitCount : 0;
  if (kHeaderSize + 4 * (masks + colours) > infoSize) return false;
  std::uint64_t rowSize = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
  std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
  return rowSize <= bitsSize / rows;
}
