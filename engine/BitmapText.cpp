/*
 * Draws a string as one quad per byte from the shared character sheet. Two marker bytes are
 * instead drawn with their own pictures, bound on first use. SetLayout fixes glyph size, advance
 * and alignment. SetNumber or AppendNumber builds the text, and Draw places every byte from a
 * start derived from the alignment.
 */
#include "engine/BitmapText.h"

#include "engine/FormatNumber.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"

namespace {

void Bind(Drawable& drawable, const char* path) { drawable.SetTexture(gTextureManager->Get(path), 0, 0); }

}  // namespace

BitmapText::BitmapText() { Bind(sheet_, "Img\\char.png"); }

void BitmapText::SetLayout(float glyphSize, float advance, int alignment) {
  glyphSize_ = glyphSize;
  advance_ = advance;
  alignment_ = alignment;
}

void BitmapText::SetNumber(int value, int digits, char pad) { text_ = FormatNumber(value, digits, pad); }

void BitmapText::AppendNumber(int value, int digits, char pad) { text_ += FormatNumber(value, digits, pad); }

float BitmapText::StartX(float x) const {
  // Three glyphs, advance 12 and size 16 give 2 × 12 + 16 = 40. Right alignment then starts at x −
  // 40, centred at x − 20.
  float width = static_cast<float>(text_.size() - 1) * advance_ + glyphSize_;
  if (alignment_ == kRight) return x - width;
  if (alignment_ == kCentre) return x - width / 2;
  return x;
}

TexRect BitmapText::SheetCell(std::uint8_t byte) {
  const float kSixth = 0.16666667f;
  // The sheet has six columns of 16 rows: byte 65 lands in column 2, row 1, at u 2/6 to 3/6 and v
  // 1/16 to 2/16.
  float column = static_cast<float>(byte / 16 - 2);
  float row = static_cast<float>(byte % 16);
  return TexRect{column * kSixth, row / 16.0f, (column + 1.0f) * kSixth, (row + 1.0f) / 16.0f};
}

Sprite BitmapText::GlyphQuad(std::size_t i, float x, float y, std::uint32_t colour) const {
  float left = StartX(x) + advance_ * static_cast<float>(i);
  Sprite quad(left, y + glyphSize_, left + glyphSize_, y);
  quad.SetColor(colour);
  std::uint8_t byte = static_cast<std::uint8_t>(text_[i]);
  // Marker bytes keep the quad's default texture rectangle and cover their whole picture.
  if (byte != kEndMark && byte != kBoxMark) quad.texRect = SheetCell(byte);
  return quad;
}

Drawable& BitmapText::DrawableFor(std::uint8_t byte) {
  std::unique_ptr<Drawable>* mark = byte == kEndMark ? &endMark_ : byte == kBoxMark ? &boxMark_ : nullptr;
  if (mark == nullptr) return sheet_;
  // Each marker picture is made and bound once, the first time its byte is drawn.
  if (*mark == nullptr) {
    *mark = std::make_unique<Drawable>();
    Bind(**mark, byte == kEndMark ? "Img\\System\\END.png" : "Img\\System\\shikaku.png");
  }
  return **mark;
}

void BitmapText::Draw(float x, float y, std::uint32_t colour, const Transform2D* transform) {
  for (std::size_t i = 0; i < text_.size(); ++i) {
    Sprite quad = GlyphQuad(i, x, y, colour);
    // A transform, when given, is applied after layout, so alignment is worked out in
    // untransformed coordinates.
    if (transform != nullptr) transform->ApplyInPlace(quad);
    DrawableFor(static_cast<std::uint8_t>(text_[i])).Draw(quad, 0, 0);
  }
}
