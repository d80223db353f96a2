// The TrueType text's glyphs from GDI for real: "ＭＳ ゴシック" (IPA Gothic in
// the test prefix) through GetGlyphOutlineA, and a Japanese sentence drawn
// into texels with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GlyphSource.h"
#include "engine/TtfRaster.h"

namespace {

// Passes GDI's glyphs on and notes which codes were asked for.
class NotingGlyphs : public GlyphSource {
 public:
  explicit NotingGlyphs(GlyphSource& inner) : inner_(inner) {}
  bool SelectFont(int height, int weight, const std::string& face) override {
    return inner_.SelectFont(height, weight, face);
  }
  void Release() override { inner_.Release(); }
  FontMetrics Metrics() override { return inner_.Metrics(); }
  bool Glyph(unsigned code, GlyphImage& glyph) override {
    codes.push_back(code);
    return inner_.Glyph(code, glyph);
  }
  std::vector<unsigned> codes;

 private:
  GlyphSource& inner_;
};

TEST(GdiGlyphs, MsGothicGivesFullAndHalfWidthGlyphsAndBlanks) {
  std::unique_ptr<GlyphSource> gdi = CreateGlyphSource();
  ASSERT_TRUE(gdi->SelectFont(25, 400, "ＭＳ ゴシック"));
  FontMetrics metrics = gdi->Metrics();
  EXPECT_NEAR(25, metrics.height, 1);
  EXPECT_GT(metrics.ascent, metrics.height / 2);

  GlyphImage kana, latin, blank;
  ASSERT_TRUE(gdi->Glyph(0x82A0, kana));  // "あ"
  ASSERT_TRUE(gdi->Glyph('A', latin));
  ASSERT_TRUE(gdi->Glyph(0x8140, blank));  // the ideographic space
  EXPECT_EQ(static_cast<std::size_t>(kana.width) * kana.height, kana.levels.size());
  EXPECT_GT(kana.width, 10);
  EXPECT_NEAR(kana.advance, 2 * latin.advance, 1);
  EXPECT_TRUE(blank.levels.empty());
  EXPECT_EQ(kana.advance, blank.advance);
  int darkest = 0;
  for (std::uint8_t level : kana.levels) darkest = std::max<int>(darkest, level);
  EXPECT_EQ(64, darkest);  // 65 grey levels
  gdi->Release();
}

TEST(GdiGlyphs, AJapaneseSentenceDrawsEachCharacterOnce) {
  std::unique_ptr<GlyphSource> gdi = CreateGlyphSource();
  NotingGlyphs glyphs(*gdi);
  ASSERT_TRUE(glyphs.SelectFont(25, 400, "ＭＳ ゴシック"));
  std::vector<std::uint32_t> texels(580 * 60);
  TexelImage image = {texels.data(), 580, 60, 580};
  TtfStyle style = {0xFFC0C0FF, 0xFF8080FF, 0xFF111111, true, true};
  const std::string sentence = "けるぶらの冒険、始まり。";  // twelve characters
  TtfExtent extent = RasteriseText(glyphs, sentence, 580, style, image);
  ASSERT_EQ(12u, glyphs.codes.size());
  for (unsigned code : glyphs.codes) EXPECT_GT(code, 0x8140u);
  GlyphImage kana;
  glyphs.Glyph(0x82A0, kana);
  EXPECT_EQ(12 * (kana.advance + 2), extent.usedWidth);
  // Inked texels: the gradient's blues inside the glyphs, the outline round them.
  int shaded = 0, outline = 0;
  for (std::uint32_t texel : texels) {
    std::uint32_t r = texel >> 16 & 0xFF, g = texel >> 8 & 0xFF, b = texel & 0xFF, a = texel >> 24;
    if (a > 200 && b >= 0xF0 && r == g && r >= 0x78 && r <= 0xC0) ++shaded;
    if (a > 200 && texel == (a << 24 | 0x111111)) ++outline;
  }
  EXPECT_GT(shaded, 12 * 20);
  EXPECT_GT(outline, 12 * 20);
}

}  // namespace
