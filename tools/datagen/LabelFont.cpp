/*
 * Wraps a FreeType library and face in an Impl that the constructor opens and the destructor
 * releases. Walk is the single pass behind TextWidth and Draw: it sets the pixel size, decodes
 * UTF-8, loads each glyph and moves a pen, blending bitmaps only when given a canvas. DrawCentred
 * instead steps the size down until one character fits a cell, then blends it centred.
 */
#include "tools/datagen/LabelFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

const char* const kDefaultLabelFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

struct LabelFont::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

namespace {

// Decodes one UTF-8 character at i and advances i; bad bytes read as '?'.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  // The lead byte gives the continuation count, and the mask keeps its payload bits: 0xE3 gives 2
  // extra bytes and a start value of 3.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // A character cut off by the end of the string yields '?'.
    if (i >= s.size()) return U'?';
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

void Blit(Canvas& canvas, const FT_Bitmap& bitmap, int left, int top, Rgba colour) {
  for (unsigned row = 0; row < bitmap.rows; ++row)
    for (unsigned col = 0; col < bitmap.width; ++col)
      canvas.Blend(left + static_cast<int>(col), top + static_cast<int>(row), colour,
                   bitmap.buffer[row * bitmap.pitch + col]);
}

}  // namespace

LabelFont::LabelFont(const std::string& fontPath) : impl_(new Impl) {
  if (FT_Init_FreeType(&impl_->library) != 0 || FT_New_Face(impl_->library, fontPath.c_str(), 0, &impl_->face) != 0) {
    // The destructor never runs for a throwing constructor, so whatever was made is released here.
    if (impl_->library) FT_Done_FreeType(impl_->library);
    delete impl_;
    throw std::runtime_error("cannot open font " + fontPath);
  }
}

LabelFont::~LabelFont() {
  FT_Done_Face(impl_->face);
  FT_Done_FreeType(impl_->library);
  delete impl_;
}

int LabelFont::Walk(Canvas* canvas, const std::string& utf8, int x, int y, int pixelHeight, Rgba colour) {
  FT_Face face = impl_->face;
  FT_Set_Pixel_Sizes(face, 0, pixelHeight);
  // FreeType metrics are 26.6 fixed point, so >>6 gives whole pixels; the baseline sits one
  // ascender below y.
  int baseline = y + static_cast<int>(face->size->metrics.ascender >> 6);
  int pen = x;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, i);
    // A glyph that fails to load is skipped and adds no width. When only measuring, nothing is
    // rendered.
    if (FT_Load_Char(face, cp, canvas ? FT_LOAD_RENDER : FT_LOAD_DEFAULT) != 0) continue;
    if (canvas)
      Blit(*canvas, face->glyph->bitmap, pen + face->glyph->bitmap_left, baseline - face->glyph->bitmap_top, colour);
    pen += static_cast<int>(face->glyph->advance.x >> 6);
  }
  return pen - x;
}

int LabelFont::TextWidth(const std::string& utf8, int pixelHeight) {
  return Walk(nullptr, utf8, 0, 0, pixelHeight, Rgba{});
}

void LabelFont::Draw(Canvas& canvas, const std::string& utf8, int x, int y, int pixelHeight, Rgba colour) {
  Walk(&canvas, utf8, x, y, pixelHeight, colour);
}

void LabelFont::DrawCentred(Canvas& canvas, char32_t character, int cellX, int cellY, int cellWidth, int cellHeight,
                            Rgba colour) {
  FT_Face face = impl_->face;
  // The largest size whose whole line (ascender to descender) and advance
  // fit the cell.
  int pixels = cellHeight;
  // Starts at the cell height and shrinks; if nothing fits it draws at 1 pixel, and a glyph that
  // will not load draws nothing.
  for (; pixels > 1; --pixels) {
    FT_Set_Pixel_Sizes(face, 0, pixels);
    if (FT_Load_Char(face, character, FT_LOAD_DEFAULT) != 0) return;
    long line = (face->size->metrics.ascender - face->size->metrics.descender) >> 6;
    if (line <= cellHeight && (face->glyph->advance.x >> 6) <= cellWidth) break;
  }
  // Unhinted: hinting can squash thin marks (the underscore) to nothing.
  if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return;
  const FT_GlyphSlot glyph = face->glyph;
  long line = (face->size->metrics.ascender - face->size->metrics.descender) >> 6;
  int baseline = cellY + static_cast<int>((cellHeight - line) / 2 + (face->size->metrics.ascender >> 6));
  int left = cellX + (cellWidth - static_cast<int>(glyph->advance.x >> 6)) / 2;
  // Marks that sit below the descender (the underscore) are lifted into the cell.
  int top = std::min(baseline - glyph->bitmap_top, cellY + cellHeight - static_cast<int>(glyph->bitmap.rows));
  Blit(canvas, glyph->bitmap, left + glyph->bitmap_left, top, colour);
}
