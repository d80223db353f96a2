#include "plugins/bitmap/BmpFormat.h"

#include <cstring>

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::size_t kInfoPaletteOffset = 54;
constexpr std::size_t kCorePaletteOffset = 26;
constexpr std::size_t kClrUsedOffset = 32;  // in the info header

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void Put16(std::uint8_t* p, std::uint32_t value) {
  p[0] = static_cast<std::uint8_t>(value);
  p[1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t value) {
  Put16(p, value);
  Put16(p + 2, value >> 16);
}

std::uint32_t ColourCount(const BmpHeader& header) { return header.bitCount <= 8 ? 1u << header.bitCount : 0; }

// Bit-field masks (three 32-bit words after the info header) of 16 and 32
// bit pictures; -1 for a compression GDI would read past plain rows for.
int MaskCount(const BmpHeader& header) {
  if (header.compression == kRgb) return 0;
  bool fields =
      header.kind == 1 && header.compression == kBitFields && (header.bitCount == 16 || header.bitCount == 32);
  return fields ? 3 : -1;
}

bool ReadInfoHeader(const std::uint8_t* bytes, BmpHeader& header) {
  header.width = static_cast<std::int32_t>(U32(bytes + 18));
  header.height = static_cast<std::int32_t>(U32(bytes + 22));
  header.bitCount = U16(bytes + 28);
  header.compression = U32(bytes + 30);
  std::memcpy(header.infoHeader, bytes + 14, kInfoHeaderSize);
  switch (header.bitCount) {
    case 8:
    case 16:
    case 24:
    case 32: return true;
    default: return false;
  }
}

bool ReadCoreHeader(const std::uint8_t* bytes, BmpHeader& header) {
  header.width = U16(bytes + 18);
  header.height = U16(bytes + 20);
  header.bitCount = U16(bytes + 24);
  if (header.bitCount != 8 && header.bitCount != 24) return false;
  std::uint8_t* built = header.infoHeader;
  Put32(built, kInfoHeaderSize);
  Put32(built + 4, static_cast<std::uint32_t>(header.width));
  Put32(built + 8, static_cast<std::uint32_t>(header.height));
  Put16(built + 12, 1);
  Put16(built + 14, header.bitCount);
  Put32(built + kClrUsedOffset, ColourCount(header));
  return true;
}

}  // namespace

bool ReadBmpHeader(const std::uint8_t* bytes, std::size_t size, BmpHeader& header) {
  header = BmpHeader();
  if (size < kBmpHeadSize || bytes[0] != 'B' || bytes[1] != 'M') return false;
  header.bitsOffset = U32(bytes + 10);
  std::uint32_t headerSize = U32(bytes + 14);
  bool known = headerSize == kInfoHeaderSize   ? ReadInfoHeader(bytes, header)
               : headerSize == kCoreHeaderSize ? ReadCoreHeader(bytes, header)
                                               : false;
  // Besides the header size and the bit count, a picture with no columns
  // (or a negative width) or no rows is refused: it has nothing to show,
  // and its row arithmetic would wrap or divide by zero.
  if (!known || header.width <= 0 || header.height == 0) {
    header = BmpHeader();
    return false;
  }
  header.kind = headerSize == kInfoHeaderSize ? 1 : 2;
  return true;
}

bool PlanBmpImage(const std::uint8_t*, std::size_t size, const BmpHeader& header, BmpImageLayout& layout) {
  int masks = MaskCount(header);
  if (header.kind == 0 || masks < 0) return false;
  if (masks > 0 && size < kInfoPaletteOffset + 4 * masks) return false;
  // All sizes in 64 bits, and the rows checked against what the file holds
  // before anything is multiplied out.
  std::uint64_t rowSize = (std::uint64_t{header.bitCount} / 8 * static_cast<std::uint64_t>(header.width) + 3) / 4 * 4;
  std::int64_t height = header.height;
  std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
  if (header.bitsOffset > size) return false;
  std::uint64_t available = size - header.bitsOffset;
  if (rowSize > available / rows) return false;
  layout.infoSize = static_cast<std::uint32_t>(kInfoHeaderSize + 4 * masks + 4 * ColourCount(header));
  layout.imageSize = static_cast<std::uint32_t>(rowSize * rows);
  return true;
}

void FillBmpImage(const std::uint8_t* bytes, std::size_t size, const BmpHeader& header, const BmpImageLayout& layout,
                  std::uint8_t* info, std::uint8_t* bits) {
  std::memcpy(info, header.infoHeader, kInfoHeaderSize);
  std::uint8_t* table = info + kInfoHeaderSize;
  std::uint32_t colours = ColourCount(header);
  // GDI reads as many colour entries as the header claims (up to 256), also
  // for pictures that need none: claim none beyond the table given.
  std::uint32_t claimed = U32(info + kClrUsedOffset);
  if (claimed > colours) Put32(info + kClrUsedOffset, 0);
  int masks = MaskCount(header);
  if (masks > 0) std::memcpy(table, bytes + kInfoPaletteOffset, 4 * masks);
  for (std::uint32_t i = 0; i < colours; ++i) {
    std::uint8_t* entry = table + 4 * i;
    if (header.kind == 1) {
      std::size_t from = kInfoPaletteOffset + 4 * i;
      if (from + 4 <= size) std::memcpy(entry, bytes + from, 4);
    } else {
      std::size_t from = kCorePaletteOffset + 3 * i;
      if (from + 3 <= size) std::memcpy(entry, bytes + from, 3);
    }
  }
  std::memcpy(bits, bytes + header.bitsOffset, layout.imageSize);
}
