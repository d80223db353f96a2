#include "engine/TtfRaster.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/GlyphSource.h"

namespace {

// Glyphs by code, all with the line metrics 10 high, ascent 8.
class FakeGlyphs : public GlyphSource {
 public:
  bool SelectFont(int, int, const std::string&) override { return true; }
  void Release() override {}
  FontMetrics Metrics() override { return {10, 8}; }
  bool Glyph(unsigned code, GlyphImage& glyph) override {
    asked.push_back(code);
    auto found = shapes.find(code);
    if (found == shapes.end()) return false;
    glyph = found->second;
    return true;
  }

  // A solid w x h box (level 64) whose top is originY above the baseline.
  void AddBox(unsigned code, int w, int h, int originX, int originY, int advance) {
    GlyphImage& g = shapes[code];
    g.width = w;
    g.height = h;
    g.originX = originX;
    g.originY = originY;
    g.advance = advance;
    g.levels.assign(static_cast<std::size_t>(w) * h, 64);
  }
  void AddBlank(unsigned code, int advance) {
    GlyphImage& g = shapes[code];
    g = GlyphImage();
    g.width = 1;
    g.height = 1;
    g.advance = advance;
  }

  std::map<unsigned, GlyphImage> shapes;
  std::vector<unsigned> asked;
};

struct Picture {
  Picture(int w, int h, std::uint32_t fill = 0xDEADBEEF)
      : texels(static_cast<std::size_t>(w) * h, fill), image{texels.data(), w, h, w} {}
  std::uint32_t At(int x, int y) const { return texels[static_cast<std::size_t>(y) * image.width + x]; }
  // Texels that are not transparent black, as (x, y) pairs.
  std::vector<std::pair<int, int>> Inked() const {
    std::vector<std::pair<int, int>> inked;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (At(x, y) != 0) inked.emplace_back(x, y);
    return inked;
  }
  std::vector<std::uint32_t> texels;
  TexelImage image;
};

const TtfStyle kPlain = {0xFFFFFFFF, 0xFFFFFFFF, 0, false, false};

TEST(TtfRaster, GradientRunsFromTopColourToBottomColourOverTheLine) {
  FakeGlyphs glyphs;
  glyphs.AddBox('A', 1, 10, 0, 8, 4);  // exactly one line tall
  Picture picture(32, 32);
  TtfStyle style = {0xFFC0C0FF, 0xFF8080FF, 0, true, false};
  RasteriseText(glyphs, "A", 100, style, picture.image);
  // The glyph box starts one texel right and down of the pen; glyph alpha
  // 64 * 255 / 65 = 251, and with no outline a texel is the row colour.
  for (int row = 0; row < 10; ++row) {
    std::uint32_t channel = 0x80 + (9 - row) * 0x40 / 9;
    EXPECT_EQ(0xFB000000u | channel << 16 | channel << 8 | 0xFF, picture.At(1, 1 + row)) << row;
  }
  EXPECT_EQ(0xFBC0C0FFu, picture.At(1, 1));
  EXPECT_EQ(0xFB8080FFu, picture.At(1, 10));

  style.bottomColour = style.topColour;
  style.gradient = false;
  RasteriseText(glyphs, "A", 100, style, picture.image);
  for (int row = 0; row < 10; ++row) EXPECT_EQ(0xFBC0C0FFu, picture.At(1, 1 + row));
}

TEST(TtfRaster, OutlineGrowsTheGlyphByOneTexelAndMixesUnderIt) {
  FakeGlyphs glyphs;
  glyphs.AddBox('.', 1, 1, 0, 8, 3);  // one pixel on the line's top row
  Picture picture(16, 16);
  TtfStyle style = {0xFF00FF00, 0xFF00FF00, 0xFF111111, false, true};
  RasteriseText(glyphs, ".", 100, style, picture.image);
  // 3 x 3 box from (0, 0): the middle mixes green over the outline with
  // A = 255 * 251 + 251 * 4; the ring is the outline at the mask's 251.
  const unsigned a = 255 * 251 + 251 * 4;
  const unsigned grey = 0x11u * 251 * 4 / a;
  const unsigned green = (0x11u * 251 * 4 + 0xFFu * 251 * 255) / a;
  EXPECT_EQ((a / 255) << 24 | grey << 16 | green << 8 | grey, picture.At(1, 1));
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
    EXPECT_EQ(0xFB111111u, picture.At(x, y)) << x << "," << y;
  EXPECT_EQ(9u, picture.Inked().size());

  // An outline colour with alpha 0 draws no ring: only the glyph is inked.
  style.outlineColour = 0x00111111;
  style.outline = false;
  RasteriseText(glyphs, ".", 100, style, picture.image);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}}), picture.Inked());
  EXPECT_EQ(0xFB00FF00u, picture.At(1, 1));
}

TEST(TtfRaster, LineFeedWrapAndBlankPositions) {
  FakeGlyphs glyphs;
  glyphs.AddBox('A', 1, 1, 0, 8, 4);
  glyphs.AddBlank(' ', 4);
  Picture picture(64, 64);
  // Pens: A at 0, blank at 6, A at 12; LF; A at 0 of the line 12 lower.
  TtfExtent extent = RasteriseText(glyphs, "A A\nA", 100, kPlain, picture.image);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}, {13, 1}, {1, 13}}), picture.Inked());
  EXPECT_EQ(18, extent.usedWidth);
  EXPECT_EQ(12 + 10 + 2, extent.usedHeight);

  // With a width of 18 the third glyph (pen 12, 12 + 4 + 2 >= 18) wraps.
  extent = RasteriseText(glyphs, "AAA", 18, kPlain, picture.image);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}, {7, 1}, {1, 13}}), picture.Inked());
  EXPECT_EQ(12, extent.usedWidth);
}

TEST(TtfRaster, TextIsCutAtTheFirstWrappedLineThatDoesNotFit) {
  FakeGlyphs glyphs;
  glyphs.AddBox('A', 1, 1, 0, 8, 4);
  Picture picture(64, 30);  // line 1 ends at 12 + 12 = 24 < 30; line 2 would not fit
  TtfExtent extent = RasteriseText(glyphs, "AAAAAAA", 13, kPlain, picture.image);
  // Two glyphs a line (0 and 6); the fifth glyph would start line 2.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}, {7, 1}, {1, 13}, {7, 13}}), picture.Inked());
  EXPECT_EQ(24, extent.usedHeight);
  EXPECT_EQ(5u, glyphs.asked.size());
}

TEST(TtfRaster, DoubleByteCodesAreJoinedAndALoneLeadByteStandsAlone) {
  FakeGlyphs glyphs;
  glyphs.AddBox(0x82A0, 2, 2, 0, 8, 8);  // "あ"
  glyphs.AddBox(0x88, 1, 1, 0, 8, 4);
  Picture picture(64, 32);
  RasteriseText(glyphs, "あ\x88", 100, kPlain, picture.image);
  EXPECT_EQ((std::vector<unsigned>{0x82A0, 0x88}), glyphs.asked);
  EXPECT_EQ(5u, picture.Inked().size());
}

TEST(TtfRaster, TexelsOutsideTheImageAreNeverWritten) {
  FakeGlyphs glyphs;
  glyphs.AddBox('L', 3, 3, -5, 8, 4);   // left of the image
  glyphs.AddBox('T', 2, 30, 0, 20, 4);  // taller than the line, above and below it
  glyphs.AddBox('R', 40, 2, 0, 8, 4);   // running past the right edge
  // The picture sits in a larger buffer; the guard texels must stay as they are.
  const int width = 12, height = 14, guard = 4;
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(width + 2 * guard) * (height + 2 * guard), 0xDEADBEEF);
  TexelImage image = {buffer.data() + guard * (width + 2 * guard) + guard, width, height, width + 2 * guard};
  TtfStyle style = {0xFFFFFFFF, 0xFF000000, 0xFF111111, true, true};
  TtfExtent extent = RasteriseText(glyphs, "LTR\nL\nT\n\n\nR", 1000, style, image);
  for (int y = 0; y < height + 2 * guard; ++y)
    for (int x = 0; x < width + 2 * guard; ++x) {
      bool inside = x >= guard && x < guard + width && y >= guard && y < guard + height;
      if (!inside) {
        ASSERT_EQ(0xDEADBEEFu, buffer[static_cast<std::size_t>(y) * (width + 2 * guard) + x]) << x << "," << y;
      }
    }
  EXPECT_EQ(width, extent.usedWidth);
  EXPECT_EQ(height, extent.usedHeight);
}

}  // namespace
