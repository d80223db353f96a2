/*
 * Checks BuildCaptureBitmap, which turns a SurfaceCopy of pixels into the bytes of an uncompressed
 * 24-bit BMP file, optionally tinted, and TintColour, which makes that tint from a hue and a
 * saturation. Surface builds a copy from raw bytes. U32 and BmpPixel read the result back:
 * BmpPixel finds a pixel past the 54-byte header in rows padded to 4 bytes.
 */
#include "engine/CaptureBitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Blue, green, red of BMP pixel (x, row from the bottom).
std::vector<int> BmpPixel(const std::vector<std::uint8_t>& bmp, int x, int row) {
  // Width from offset 18 times three bytes, rounded up to a multiple of four: width 3 gives 9
  // bytes, padded to 12.
  std::size_t rowBytes = (U32(bmp, 18) * 3 + 3) & ~3u;
  std::size_t at = 54 + row * rowBytes + x * 3;
  return {bmp[at], bmp[at + 1], bmp[at + 2]};
}

SurfaceCopy Surface(int width, int height, int pitch, PixelFormat format, std::vector<std::uint8_t> bits) {
  SurfaceCopy surface;
  surface.width = width;
  surface.height = height;
  surface.pitch = pitch;
  surface.format = format;
  surface.bits = std::move(bits);
  return surface;
}

TEST(CaptureBitmap, WritesA24BitBottomUpBitmapOfTheSurfacesRealSize) {
  // 2 x 2, 32-bit, rows 12 bytes apart (4 bytes of padding each).
  SurfaceCopy surface = Surface(2, 2, 12, PixelFormat::kX8R8G8B8, {1, 2, 3, 0, 4,  5,  6,  0, 99, 99, 99, 99,  //
                                                                   7, 8, 9, 0, 10, 11, 12, 0, 99, 99, 99, 99});
  std::vector<std::uint8_t> bmp = BuildCaptureBitmap(surface, 0, 0, false);
  // Two rows of 2 x 3 = 6 bytes, each padded to 8, after the 54-byte header.
  ASSERT_EQ(bmp.size(), 54u + 2 * 8);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  // Header fields in order: file size 70, pixel offset 54, info header size 40, width 2, height 2
  // (positive, so rows run bottom-up), one plane, 24 bits, no compression, 16 bytes of pixels.
  EXPECT_EQ(U32(bmp, 2), 70u);
  EXPECT_EQ(U32(bmp, 10), 54u);
  EXPECT_EQ(U32(bmp, 14), 40u);
  EXPECT_EQ(U32(bmp, 18), 2u);
  EXPECT_EQ(U32(bmp, 22), 2u);
  EXPECT_EQ(bmp[26] | bmp[27] << 8, 1);
  EXPECT_EQ(bmp[28] | bmp[29] << 8, 24);
  EXPECT_EQ(U32(bmp, 30), 0u);
  EXPECT_EQ(U32(bmp, 34), 16u);
  // The bottom BMP row is the surface's last row.
  EXPECT_EQ(BmpPixel(bmp, 0, 0), (std::vector<int>{7, 8, 9}));
  // Surface bytes run blue, green, red, unused, so the first surface row's second pixel {4, 5, 6}
  // lands in the top BMP row; the padding bytes 99 never appear.
  EXPECT_EQ(BmpPixel(bmp, 1, 1), (std::vector<int>{4, 5, 6}));
}

TEST(CaptureBitmap, ExpandsTheSixteenBitFormats) {
  // Each channel scales to 0..255 as value x 255 / its maximum, truncated. For 0x0421, green 33 of
  // 63 gives 133 and blue 1 of 31 gives 8. The top bit, alpha or unused, is ignored, and an
  // unknown format comes out black.
  const struct {
    PixelFormat format;
    std::uint16_t pixel;
    std::vector<int> bgr;
  } cases[] = {
      {PixelFormat::kR5G6B5, 0xFFFF, {255, 255, 255}}, {PixelFormat::kR5G6B5, 0xF800, {0, 0, 255}},
      {PixelFormat::kR5G6B5, 0x07E0, {0, 255, 0}},     {PixelFormat::kR5G6B5, 0x0421, {8, 133, 0}},  // b 1, g 33, r 0
      {PixelFormat::kX1R5G5B5, 0x7C00, {0, 0, 255}},   {PixelFormat::kA1R5G5B5, 0x83E0, {0, 255, 0}},
      {PixelFormat::kUnknown, 0xFFFF, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    // One pixel, stored little-endian in two bytes.
    SurfaceCopy surface =
        Surface(1, 1, 2, c.format, {static_cast<std::uint8_t>(c.pixel), static_cast<std::uint8_t>(c.pixel >> 8)});
    EXPECT_EQ(BmpPixel(BuildCaptureBitmap(surface, 0, 0, false), 0, 0), c.bgr) << std::hex << c.pixel;
  }
}

TEST(CaptureBitmap, PadsOddRowsAndReadsAShortSurfaceAsBlack) {
  SurfaceCopy odd = Surface(3, 1, 12, PixelFormat::kA8R8G8B8, std::vector<std::uint8_t>(12, 0x40));
  std::vector<std::uint8_t> bmp = BuildCaptureBitmap(odd, 0, 0, false);
  EXPECT_EQ(bmp.size(), 54u + 12);
  EXPECT_EQ(BmpPixel(bmp, 2, 0), (std::vector<int>{0x40, 0x40, 0x40}));

  // 20 bytes are fewer than pitch 16 x 4 rows = 64, so even the complete first row (BMP row 3)
  // comes out black, while the file keeps its full four 12-byte rows.
  SurfaceCopy shortCopy = Surface(4, 4, 16, PixelFormat::kX8R8G8B8, std::vector<std::uint8_t>(20, 0xFF));
  bmp = BuildCaptureBitmap(shortCopy, 0, 0, false);
  EXPECT_EQ(bmp.size(), 54u + 48);
  EXPECT_EQ(BmpPixel(bmp, 0, 3), (std::vector<int>{0, 0, 0}));
}

TEST(CaptureBitmap, TintColourIsTheHueAtTheGivenSaturation) {
  // Saturation sets the smallest channel at 255 x (100 - percent) / 100: 20% gives 204, and 50%
  // gives 127.5, which comes out as 128. Hue 41 lies between red and yellow, so green is about 128
  // + 127 x 41 / 60, giving 215. Hue wraps, so -60 acts as 300 (magenta) and 720 as 0. A
  // saturation of 0 gives white whatever the hue.
  const struct {
    int hue, percent;
    TintRgb rgb;
  } cases[] = {
      {0, 20, {255, 204, 204}},  {41, 50, {255, 215, 128}}, {120, 100, {0, 255, 0}},
      {210, 100, {0, 128, 255}}, {-60, 100, {255, 0, 255}}, {720, 0, {255, 255, 255}},
  };
  for (const auto& c : cases) {
    TintRgb rgb = TintColour(c.hue, c.percent);
    EXPECT_EQ((std::vector<int>{rgb.r, rgb.g, rgb.b}), (std::vector<int>{c.rgb.r, c.rgb.g, c.rgb.b}))
        << "hue " << c.hue << " percent " << c.percent;
  }
}

TEST(CaptureBitmap, ATintedPixelIsItsBrightnessInTheTint) {
  // The pixel's brightness is its largest channel, green 200. Each tint channel is scaled by it
  // over 255, truncated in the expected values.
  SurfaceCopy surface = Surface(1, 1, 4, PixelFormat::kX8R8G8B8, {10, 200, 100, 0});  // b, g, r
  // Value 200 x tint (255, 215, 128).
  EXPECT_EQ(BmpPixel(BuildCaptureBitmap(surface, 41, 50, true), 0, 0),
            (std::vector<int>{200 * 128 / 255, 200 * 215 / 255, 200}));
}

}  // namespace
