/*
 * Packs a surface copy into a 24-bit BMP file in memory. The header is written little-endian; then
 * each output row is filled from the vertically mirrored source row, converted from its pixel
 * format to 8-bit red, green and blue, optionally replaced by its brightness times a hue colour,
 * and stored blue first. When the format, width or buffer size rules out reading, the pixel area
 * keeps the zeros the vector started with.
 */
#include "engine/CaptureBitmap.h"

#include <algorithm>

namespace {

// The 14-byte file header plus the 40-byte info header written at offset 14.
constexpr std::uint32_t kHeaderSize = 54;

void PutU16(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(std::uint8_t* at, std::uint32_t value) {
  PutU16(at, value & 0xFFFF);
  PutU16(at + 2, value >> 16);
}

// Scales a channel whose top is maximum to 0..255 with truncation: a 5-bit 16 becomes 16 * 255 /
// 31 = 131.
int Expand(int value, int maximum) { return value * 255 / maximum; }

// One source pixel as 8-bit red, green and blue.
TintRgb ReadPixel(const std::uint8_t* row, int x, PixelFormat format) {
  switch (format) {
    case PixelFormat::kX8R8G8B8:
    case PixelFormat::kA8R8G8B8: {
      const std::uint8_t* p = row + x * 4;
      // A 32-bit pixel lies in memory as blue, green, red, then the alpha or unused byte.
      return {p[2], p[1], p[0]};
    }
    case PixelFormat::kR5G6B5: {
      // Two bytes little-endian; red is the top five bits, green the middle six.
      int p = row[x * 2] | row[x * 2 + 1] << 8;
      return {Expand(p >> 11 & 31, 31), Expand(p >> 5 & 63, 63), Expand(p & 31, 31)};
    }
    case PixelFormat::kX1R5G5B5:
    case PixelFormat::kA1R5G5B5: {
      int p = row[x * 2] | row[x * 2 + 1] << 8;
      return {Expand(p >> 10 & 31, 31), Expand(p >> 5 & 31, 31), Expand(p & 31, 31)};
    }
    default: return {0, 0, 0};
  }
}

int BytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::kX8R8G8B8:
    case PixelFormat::kA8R8G8B8: return 4;
    case PixelFormat::kR5G6B5:
    case PixelFormat::kX1R5G5B5:
    case PixelFormat::kA1R5G5B5: return 2;
    default: return 0;
  }
}

}  // namespace

TintRgb TintColour(int hue, int percent) {
  // Folds any integer into 0..359, negatives included: -30 gives -30 + 360 = 330.
  int u = (hue % 360 + 360) % 360;
  // Worked example: hue 90 gives f = 30 * 255 / 60 = 127 and sector 1; at percent 100, p = 255, so
  // fading = 128 and low = 0, giving {128, 255, 0}.
  int f = u % 60 * 255 / 60;
  int p = std::clamp(percent, 0, 100) * 255 / 100;
  // Within a 60-degree sector one channel is full, one at 255 - p, and the
  // third moves between them with f.
  int fading = 255 - f * p / 255;
  int rising = 255 - (255 - f) * p / 255;
  int low = 255 - p;
  switch (u / 60) {
    case 0: return {255, rising, low};
    case 1: return {fading, 255, low};
    case 2: return {low, 255, rising};
    case 3: return {low, fading, 255};
    case 4: return {rising, low, 255};
    default: return {255, low, fading};
  }
}

std::vector<std::uint8_t> BuildCaptureBitmap(const SurfaceCopy& surface, int hue, int percent, bool tint) {
  int width = std::max(surface.width, 0);
  int height = std::max(surface.height, 0);
  // Rounds the row up to a multiple of 4: width 5 gives 15 + 3 = 18, masked to 16.
  std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(height);
  std::vector<std::uint8_t> bmp(kHeaderSize + imageSize, 0);

  std::uint8_t* h = bmp.data();
  h[0] = 'B';
  h[1] = 'M';
  PutU32(h + 2, kHeaderSize + imageSize);
  PutU32(h + 10, kHeaderSize);
  PutU32(h + 14, 40);
  PutU32(h + 18, static_cast<std::uint32_t>(width));
  PutU32(h + 22, static_cast<std::uint32_t>(height));  // positive: bottom row first
  // One plane at 24 bits per pixel; compression and the other fields stay zero from the vector.
  PutU16(h + 26, 1);
  PutU16(h + 28, 24);
  PutU32(h + 34, imageSize);

  // A surface too small for its stated size reads as black past its end.
  int sourceRowBytes = width * BytesPerPixel(surface.format);
  // An unlisted format makes BytesPerPixel 0 and sourceRowBytes 0, so no row is read.
  bool readable = sourceRowBytes > 0 && surface.pitch >= sourceRowBytes &&
                  surface.bits.size() >= static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(height);
  TintRgb tintColour = TintColour(hue, percent);
  for (int r = 0; r < height && readable; ++r) {
    // Output row r takes source row height - 1 - r, because the file lists the bottom row first.
    const std::uint8_t* source = surface.bits.data() + static_cast<std::size_t>(height - 1 - r) * surface.pitch;
    std::uint8_t* out = h + kHeaderSize + static_cast<std::size_t>(r) * rowBytes;
    for (int x = 0; x < width; ++x, out += 3) {
      TintRgb pixel = ReadPixel(source, x, surface.format);
      if (tint) {
        // Brightness is the largest channel: with tint {255, 128, 0}, a value of 200 gives {200,
        // 100, 0}.
        int value = std::max({pixel.r, pixel.g, pixel.b});
        pixel = {value * tintColour.r / 255, value * tintColour.g / 255, value * tintColour.b / 255};
      }
      out[0] = static_cast<std::uint8_t>(pixel.b);
      out[1] = static_cast<std::uint8_t>(pixel.g);
      out[2] = static_cast<std::uint8_t>(pixel.r);
    }
  }
  return bmp;
}
