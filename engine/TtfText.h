#pragma once
// Multi-line CP932 text in a TrueType font, rendered into a texture of its
// own and drawn as one quad: each line shaded top to bottom between two
// colours and edged by a one-texel outline. The message window uses it.
//
//   TtfText text;
//   text.SetRect(30, 90, 610, 30);            // view units, top > bottom
//   text.SetFont(25, 400, "ＭＳ ゴシック");
//   text.SetColors(0xFFC0C0FF, 0xFF8080FF, 0xFF111111);
//   text.Render("...");                       // whenever the text changes
//   text.Draw(0xFFFFFFFF, nullptr);           // every drawn frame
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Drawable.h"
#include "engine/GlyphSource.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

class Transform2D;

class TtfText {
 public:
  TtfText();
  TtfText(const TtfText&) = delete;
  TtfText& operator=(const TtfText&) = delete;
  virtual ~TtfText();

  // A new width or height makes a new texture at the next render.
  void SetRect(int left, int top, int right, int bottom);
  void SetFont(int height, int weight, const std::string& face);
  // The gradient is on when top and bottom differ, the outline when the
  // outline colour's alpha is not 0.
  void SetColors(std::uint32_t top, std::uint32_t bottom, std::uint32_t outline);

  // Draws the text into the texture. Throws the C string "テクスチャ作成失敗"
  // when the texture cannot be made and "ロック失敗" when it cannot be locked.
  void Render(const std::string& text);
  // Nothing without a texture or with colour 0.
  void Draw(std::uint32_t colour, const Transform2D* transform);
  void ReleaseGdi();

  const Handle<Texture>& GetTexture() const { return texture_; }
  int UsedWidth() const { return usedWidth_; }
  int UsedHeight() const { return usedHeight_; }
  int TextureWidth() const { return textureWidth_; }
  int TextureHeight() const { return textureHeight_; }

 private:
  void MakeTexture();

  int left_ = 0;
  int top_ = 0;
  int right_ = 0;
  int bottom_ = 0;
  int width_ = 0;
  int height_ = 0;
  int fontHeight_ = 0;
  int fontWeight_ = 0;
  std::string face_;
  std::uint32_t topColour_ = 0xFFFFFFFF;
  std::uint32_t bottomColour_ = 0xFFFFFFFF;
  std::uint32_t outlineColour_ = 0;
  bool gradient_ = true;
  bool outline_ = false;
  bool textureStale_ = true;  // there is no texture yet
  bool fontStale_ = true;
  Handle<Texture> texture_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  int usedWidth_ = 0;
  int usedHeight_ = 0;
  std::unique_ptr<GlyphSource> glyphs_;
  Sprite sprite_;
  Drawable drawable_;
};
