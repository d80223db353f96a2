/*
 * Rasterises text on the processor. RasteriseText clears the image and walks the bytes, pairing
 * CP932 lead bytes into one code. It then places each glyph from the GlyphSource on the current
 * line, wraps lines, and has DrawGlyph write the glyph's texels. Row colours are computed once per
 * call, and one scratch buffer of alpha and grown mask is reused for every glyph.
 */
#include "engine/TtfRaster.h"

#include <algorithm>
#include <vector>

#include "engine/GlyphSource.h"

namespace {

int ChannelOf(std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// The colour of each of a line's rows, top first.
std::vector<std::uint32_t> RowColours(const TtfStyle& style, int lineHeight) {
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(lineHeight), style.topColour);
  // A single row has nothing to spread, so it keeps the top colour, as every row does with the
  // gradient off.
  if (!style.gradient || lineHeight < 2) return rows;
  for (int row = 0; row < lineHeight; ++row) {
    std::uint32_t colour = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      int top = ChannelOf(style.topColour, shift);
      int bottom = ChannelOf(style.bottomColour, shift);
      // Linear over the rows, e.g. height 5, top 200, bottom 100, row 2: 100 + 2 x 100 / 4 = 150.
      // Only the three colour channels are made, and DrawGlyph reads only those.
      int value = bottom + (lineHeight - 1 - row) * (top - bottom) / (lineHeight - 1);
      colour |= static_cast<std::uint32_t>(value & 0xFF) << shift;
    }
    rows[static_cast<std::size_t>(row)] = colour;
  }
  return rows;
}

// Scratch space reused from glyph to glyph.
struct GlyphScratch {
  std::vector<int> alpha;  // glyph alpha per pixel, 0 to 251
  std::vector<int> mask;   // the glyph grown by one texel, (w + 2) x (h + 2)
};

// Writes the glyph's box, one texel wider on every side, with its top left
// at (left, top): glyph texels mix the row colour with the outline under
// them, the border takes the outline. Texels are replaced, not blended.
void DrawGlyph(const GlyphImage& glyph, int left, int top, int firstRow, const std::vector<std::uint32_t>& rowColours,
               const TtfStyle& style, GlyphScratch& scratch, TexelImage& image) {
  const int w = glyph.width;
  const int h = glyph.height;
  const int boxWidth = w + 2;
  scratch.alpha.assign(static_cast<std::size_t>(w) * h, 0);
  for (std::size_t p = 0; p < scratch.alpha.size(); ++p)
    scratch.alpha[p] = std::min<int>(glyph.levels[p], 64) * 255 / 65;
  scratch.mask.assign(static_cast<std::size_t>(boxWidth) * (h + 2), 0);
  if (style.outline) {
    // Each mask cell takes the strongest glyph alpha in the 3 x 3 block around it (the mask is
    // offset one texel down and right), which is the outline's coverage; without an outline the
    // mask stays zero.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int dy = 0; dy < 3; ++dy)
          for (int dx = 0; dx < 3; ++dx) {
            int& cell = scratch.mask[static_cast<std::size_t>(y + dy) * boxWidth + x + dx];
            cell = std::max(cell, scratch.alpha[static_cast<std::size_t>(y) * w + x]);
          }
  }
  const std::uint32_t outlineRgb = style.outlineColour & 0x00FFFFFFu;
  const int lastRow = static_cast<int>(rowColours.size()) - 1;
  for (int i = 0; i < h + 2; ++i) {
    int ty = top + i;
    if (ty < 0 || ty >= image.height) continue;
    std::uint32_t* row = image.texels + static_cast<std::size_t>(ty) * image.pitch;
    for (int j = 0; j < boxWidth; ++j) {
      int tx = left + j;
      if (tx < 0 || tx >= image.width) continue;
      unsigned m = static_cast<unsigned>(scratch.mask[static_cast<std::size_t>(i) * boxWidth + j]);
      bool inner = i >= 1 && i <= h && j >= 1 && j <= w;
      if (!inner) {
        // Border texels take the outline colour with the mask as alpha; without an outline they
        // are left untouched.
        if (style.outline) row[tx] = outlineRgb | m << 24;
        continue;
      }
      unsigned g = static_cast<unsigned>(scratch.alpha[static_cast<std::size_t>(i - 1) * w + j - 1]);
      // a is the combined alpha times 255, glyph over outline, e.g. g = 125, m = 251: 31875 + 251
      // x 130 = 64505, giving alpha byte 252.
      unsigned a = 255 * g + m * (255 - g);
      if (a == 0) {
        // Nothing covers the texel, so it is written with zero alpha.
        row[tx] = outlineRgb;
        continue;
      }
      // A glyph taller than the line takes the nearest row's colour.
      std::uint32_t rowColour = rowColours[static_cast<std::size_t>(std::clamp(firstRow + i - 1, 0, lastRow))];
      std::uint32_t texel = (a / 255) << 24;
      for (int shift = 0; shift <= 16; shift += 8) {
        unsigned outline = static_cast<unsigned>(ChannelOf(style.outlineColour, shift));
        unsigned fill = static_cast<unsigned>(ChannelOf(rowColour, shift));
        // Each channel is the alpha-weighted mix of outline and fill divided by a, so the result
        // is a plain colour, not one premultiplied by alpha.
        texel |= ((outline * m * (255 - g) + fill * g * 255) / a) << shift;
      }
      row[tx] = texel;
    }
  }
}

}  // namespace

bool IsLeadByte(std::uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFE); }

TtfExtent RasteriseText(GlyphSource& glyphs, const std::string& text, int wrapWidth, const TtfStyle& style,
                        TexelImage& image) {
  // Only the first width texels of each row are cleared; any pitch padding past them is left as
  // is.
  for (int y = 0; y < image.height; ++y)
    std::fill_n(image.texels + static_cast<std::size_t>(y) * image.pitch, image.width, 0u);

  const FontMetrics metrics = glyphs.Metrics();
  // Kept at least 1 so the row colour list and the line step are never empty or zero.
  const int lineHeight = std::max(metrics.height, 1);
  const std::vector<std::uint32_t> rowColours = RowColours(style, lineHeight);
  TtfExtent extent;
  GlyphImage glyph;
  GlyphScratch scratch;
  int x = 0;
  int lineY = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint8_t byte = static_cast<std::uint8_t>(text[i]);
    if (byte == '\n') {
      // Lines are lineHeight + 2 apart, as glyphs advance by advance + 2, leaving room for the
      // one-texel outline.
      lineY += lineHeight + 2;
      x = 0;
      continue;
    }
    unsigned code = byte;
    // A lead byte at the very end stands alone.
    if (IsLeadByte(byte) && i + 1 < text.size()) code = code << 8 | static_cast<std::uint8_t>(text[++i]);
    // Codes with no glyph are skipped without moving x.
    if (!glyphs.Glyph(code, glyph)) continue;
    // The glyph that would reach wrapWidth moves to the next line first; a first glyph wider than
    // that still wraps, leaving an empty line. Only wrapping checks the height; lines begun by LF
    // rely on DrawGlyph dropping texels outside the image.
    if (x + glyph.advance + 2 >= wrapWidth) {
      lineY += lineHeight + 2;
      x = 0;
      if (lineY + lineHeight + 2 >= image.height) break;
    }
    bool hasPixels = glyph.width > 0 && glyph.height > 0 &&
                     glyph.levels.size() == static_cast<std::size_t>(glyph.width) * glyph.height;
    if (hasPixels)
      DrawGlyph(glyph, x + glyph.originX, lineY + metrics.ascent - glyph.originY, metrics.ascent - glyph.originY,
                rowColours, style, scratch, image);
    x += glyph.advance + 2;
    extent.usedWidth = std::max(extent.usedWidth, x);
    // Whenever a glyph lands on a lower line, the height grows to cover that line and its 2-texel
    // gap.
    if (extent.usedHeight < lineY + lineHeight) extent.usedHeight = lineY + lineHeight + 2;
  }
  // x and the lines can pass the image's edges while texels beyond them are dropped, hence the
  // clamp.
  extent.usedWidth = std::min(extent.usedWidth, image.width);
  extent.usedHeight = std::min(extent.usedHeight, image.height);
  return extent;
}
