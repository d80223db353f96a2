#pragma once
// Real glyphs from a TrueType font through FreeType, for picture labels and
// glyph sheets.
#include <string>

#include "tools/datagen/Canvas.h"

class LabelFont {
 public:
  // Throws std::runtime_error when the font cannot be opened.
  explicit LabelFont(const std::string& fontPath);
  ~LabelFont();
  LabelFont(const LabelFont&) = delete;
  LabelFont& operator=(const LabelFont&) = delete;

  // Width in pixels of a UTF-8 text at a pixel height.
  int TextWidth(const std::string& utf8, int pixelHeight);
  // Draws the text with its top-left corner at (x, y).
  void Draw(Canvas& canvas, const std::string& utf8, int x, int y, int pixelHeight, Rgba colour);
  // Draws one character centred in a cell at the largest size that fits it
  // (glyph sheets).
  void DrawCentred(Canvas& canvas, char32_t character, int cellX, int cellY, int cellWidth, int cellHeight,
                   Rgba colour);

 private:
  int Walk(Canvas* canvas, const std::string& utf8, int x, int y, int pixelHeight, Rgba colour);
  struct Impl;
  Impl* impl_;
};

// The font the generator uses unless told otherwise.
extern const char* const kDefaultLabelFont;
