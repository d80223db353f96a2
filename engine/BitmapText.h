#pragma once
// One line of ASCII text from the glyph sheet "Img\char.png" (6 columns of
// 16 cells, each column sixteen consecutive codes from 0x20), one quad per
// byte, aligned left, right or centred on a point. Byte 1 draws the picture
// "Img\System\END.png" and byte 2 "Img\System\shikaku.png" in its place.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Drawable.h"
#include "engine/Sprite.h"

class Transform2D;

class BitmapText {
 public:
  enum Alignment { kLeft = 0, kRight = 1, kCentre = 2 };
  static constexpr char kEndMark = 1;
  static constexpr char kBoxMark = 2;

  // Binds the sheet; SetLayout must come before the first draw.
  BitmapText();
  BitmapText(const BitmapText&) = delete;
  BitmapText& operator=(const BitmapText&) = delete;

  void SetLayout(float glyphSize, float advance, int alignment);

  void SetText(const std::string& text) { text_ = text; }
  void AppendText(const std::string& text) { text_ += text; }
  void SetChar(char byte) { text_.assign(1, byte); }
  void AppendChar(char byte) { text_ += byte; }
  // FormatNumber's text of the same arguments.
  void SetNumber(int value, int digits, char pad);
  void AppendNumber(int value, int digits, char pad);
  const std::string& Text() const { return text_; }

  // (x, y) in view units: the left, right or middle of the line's bottom.
  void Draw(float x, float y, std::uint32_t colour, const Transform2D* transform);

  // The left edge of the first glyph for a line drawn at x.
  float StartX(float x) const;
  // The quad of byte i with its sheet cell or whole picture, in colour.
  Sprite GlyphQuad(std::size_t i, float x, float y, std::uint32_t colour) const;
  // The sheet cell of a byte: u from its column, v from its row (row 0 at
  // the image's top).
  static TexRect SheetCell(std::uint8_t byte);

 private:
  Drawable& DrawableFor(std::uint8_t byte);

  int alignment_ = kLeft;
  float advance_ = 0.0f;
  float glyphSize_ = 0.0f;
  Drawable sheet_;
  // The control pictures, bound when a text first uses them.
  std::unique_ptr<Drawable> endMark_;
  std::unique_ptr<Drawable> boxMark_;
  std::string text_;
};
