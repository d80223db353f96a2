#pragma once
// TtfText's drawing of a CP932 text into 32-bit ARGB texels: glyphs from a
// GlyphSource, each line shaded by a vertical gradient and grown by a
// one-texel outline. The processor does it all; the texture is just memory.
#include <cstdint>
#include <string>

class GlyphSource;

struct TexelImage {
  std::uint32_t* texels;
  int width;
  int height;
  int pitch;  // texels from one row to the next
};

struct TtfStyle {
  std::uint32_t topColour;     // each line's first row
  std::uint32_t bottomColour;  // each line's last row
  std::uint32_t outlineColour;
  bool gradient;  // off: every row takes the top colour
  bool outline;
};

struct TtfExtent {
  int usedWidth = 0;
  int usedHeight = 0;
};

// True for the first byte of a CP932 double-byte character.
bool IsLeadByte(std::uint8_t byte);

// Clears the image and draws the text from its top left corner: LF starts a
// new line; a glyph that would reach wrapWidth goes to the next line; the
// text ends at the first line that does not fit the image's height. Only
// texels inside the image are written. Returns the area covered, never more
// than the image.
TtfExtent RasteriseText(GlyphSource& glyphs, const std::string& text, int wrapWidth, const TtfStyle& style,
                        TexelImage& image);
