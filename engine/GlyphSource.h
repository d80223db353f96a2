#pragma once
// Glyph shapes of a TrueType font, for TtfText. A platform part: the product
// asks GDI (GetGlyphOutlineA in 65 grey levels); the headless engine answers
// with plain boxes so that tests can lay text out without fonts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FontMetrics {
  int height = 0;  // line height in texels (tmHeight)
  int ascent = 0;
};

struct GlyphImage {
  int width = 0;  // black box in texels
  int height = 0;
  int originX = 0;  // black box's left from the pen
  int originY = 0;  // black box's top above the baseline
  int advance = 0;  // the pen's step to the next glyph
  // width * height grey levels 0 to 64, rows top first, unpadded; empty
  // when the glyph has no pixels (a blank).
  std::vector<std::uint8_t> levels;
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // Makes and selects the font: height in texels, weight (400 normal), face
  // name in CP932, Shift-JIS character set, fixed pitch. False on failure.
  virtual bool SelectFont(int height, int weight, const std::string& face) = 0;
  // Lets go of the font and whatever the platform holds for it.
  virtual void Release() = 0;
  virtual FontMetrics Metrics() = 0;
  // code: a single byte, or a double-byte CP932 code with the lead byte
  // high. False when the font has nothing for it (the glyph is skipped).
  virtual bool Glyph(unsigned code, GlyphImage& glyph) = 0;
};

// Made by the linked platform.
std::unique_ptr<GlyphSource> CreateGlyphSource();
