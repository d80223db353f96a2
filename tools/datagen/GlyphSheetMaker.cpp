/*
 * Draws a glyph sheet PNG: a columns by rows grid on a transparent canvas, each cell one character
 * in white with a black outline.
 */
#include <stdexcept>

#include "tools/datagen/Makers.h"

void MakeGlyphSheet(const AssetLine& line, const std::string& outPath, MakerContext& context) {
  int width = 0, height = 0, columns = 0, rows = 0;
  line.SizeParam("size", width, height);
  line.SizeParam("grid", columns, rows);
  const int first = line.IntParam("first", 0x20);
  // Each cell needs at least four pixels each way.
  if (width < columns * 4 || height < rows * 4 || first < 0)
    throw std::runtime_error(line.table + ":" + std::to_string(line.lineNumber) +
                             ": cells too small, or a negative first code");

  Canvas canvas(width, height, Rgba{0, 0, 0, 0});
  const Rgba edge{0, 0, 0, 255};
  const Rgba ink{255, 255, 255, 255};
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      // Codes run down each column first: with 16 rows and first 0x20, column 1, row 0 holds 0x30.
      char32_t code = static_cast<char32_t>(first + column * rows + row);
      // Cell edges as the texture coordinates cut them, even when the
      // size does not divide evenly; one texel is kept for the dark edge.
      int left = column * width / columns;
      // Width 100 over 3 columns gives lefts 0, 33 and 66 and drawn widths 31, 31 and 32.
      int top = row * height / rows;
      int cellWidth = (column + 1) * width / columns - left - 2;
      int cellHeight = (row + 1) * height / rows - top - 2;
      // The outline comes from eight offset black copies drawn before the white glyph.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx != 0 || dy != 0)
            context.font.DrawCentred(canvas, code, left + 1 + dx, top + 1 + dy, cellWidth, cellHeight, edge);
      context.font.DrawCentred(canvas, code, left + 1, top + 1, cellWidth, cellHeight, ink);
    }
  }
  canvas.WritePng(outPath);
}
