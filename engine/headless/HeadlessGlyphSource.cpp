// Glyphs without fonts: every character is a solid box, half the font's
// height wide for single bytes and as wide as high for double bytes; blanks
// (ASCII and ideographic spaces) only move the pen.
#include "engine/GlyphSource.h"

namespace {

class HeadlessGlyphSource : public GlyphSource {
 public:
  bool SelectFont(int height, int, const std::string&) override {
    height_ = height;
    return true;
  }
  void Release() override {}
  FontMetrics Metrics() override { return FontMetrics{height_, height_ * 7 / 8}; }

  bool Glyph(unsigned code, GlyphImage& glyph) override {
    if (height_ <= 0) return false;
    bool doubleByte = code > 0xFF;
    glyph.advance = doubleByte ? height_ : height_ / 2;
    glyph.width = glyph.advance > 2 ? glyph.advance - 2 : 1;
    glyph.height = height_ * 5 / 8 > 0 ? height_ * 5 / 8 : 1;
    glyph.originX = 1;
    glyph.originY = glyph.height;
    bool blank = code == 0x20 || code == 0x8140;
    glyph.levels.assign(blank ? 0 : static_cast<std::size_t>(glyph.width) * glyph.height, 64);
    return true;
  }

 private:
  int height_ = 0;
};

}  // namespace

std::unique_ptr<GlyphSource> CreateGlyphSource() { return std::make_unique<HeadlessGlyphSource>(); }
