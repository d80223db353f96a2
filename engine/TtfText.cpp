/*
 * Draws a text into its own texture and shows it as one sprite. The setters only record the
 * rectangle, font and colours and mark the texture or font stale. Render rebuilds what is stale,
 * locks the texture, rasterises the text and keeps the covered area. Draw maps that part of the
 * texture onto a sprite at the rectangle's top left, so nothing shows until Render has run.
 */
#include "engine/TtfText.h"

#include "engine/DeviceLock.h"
#include "engine/GraphicsDevice.h"
#include "engine/Transform2D.h"
#include "engine/TtfRaster.h"

TtfText::TtfText() : glyphs_(CreateGlyphSource()) {}

TtfText::~TtfText() {
  ReleaseGdi();
  texture_.Release();
}

void TtfText::SetRect(int left, int top, int right, int bottom) {
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  // The height is top - bottom, with y up; only a change of size marks the texture for remaking.
  if (right - left != width_ || top - bottom != height_) textureStale_ = true;
  width_ = right - left;
  height_ = top - bottom;
}

void TtfText::SetFont(int height, int weight, const std::string& face) {
  fontHeight_ = height;
  fontWeight_ = weight;
  face_ = face;
  fontStale_ = true;
}

void TtfText::SetColors(std::uint32_t top, std::uint32_t bottom, std::uint32_t outline) {
  topColour_ = top;
  bottomColour_ = bottom;
  outlineColour_ = outline;
  // Equal colours need no gradient, and an outline colour with alpha 0 turns the outline off.
  gradient_ = top != bottom;
  outline_ = (outline >> 24) != 0;
}

void TtfText::MakeTexture() {
  RenderDevice* device = CurrentRenderDevice();
  std::unique_ptr<DeviceTexture> made;
  if (device != nullptr) {
    DeviceLockScope lock(gDeviceLock);
    made = device->CreateBlankTexture(width_, height_, PixelFormat::kA8R8G8B8, "<text>");
  }
  // With no device or a failed creation, the C string is thrown and the previous texture is kept.
  if (made == nullptr) throw "テクスチャ作成失敗";
  texture_.Reset(new Texture(std::move(made)));
  drawable_.SetTexture(texture_, 1, 0);
  textureStale_ = false;
}

void TtfText::Render(const std::string& text) {
  // Zeroed first, so a throw below leaves an empty area to draw.
  usedWidth_ = 0;
  usedHeight_ = 0;
  if (textureStale_) MakeTexture();
  if (fontStale_) {
    ReleaseGdi();
    glyphs_->SelectFont(fontHeight_, fontWeight_, face_);
    fontStale_ = false;
  }
  RenderDevice* device = CurrentRenderDevice();
  TexelLock lock;
  if (device == nullptr || !device->LockTexture(*texture_->Get(), lock)) throw "ロック失敗";
  textureWidth_ = lock.width;
  textureHeight_ = lock.height;
  // The lock's pitch is divided by 4, the size of one texel, to give texels per row.
  TexelImage image = {reinterpret_cast<std::uint32_t*>(lock.bits), lock.width, lock.height, lock.pitch / 4};
  TtfStyle style = {topColour_, bottomColour_, outlineColour_, gradient_, outline_};
  // Wrapping uses the rectangle's width, while the locked size, which may be larger, bounds the
  // drawing.
  TtfExtent extent = RasteriseText(*glyphs_, text, width_, style, image);
  device->UnlockTexture(*texture_->Get());
  usedWidth_ = extent.usedWidth;
  usedHeight_ = extent.usedHeight;
}

void TtfText::Draw(std::uint32_t colour, const Transform2D* transform) {
  // Nothing is drawn before the first Render or with colour 0.
  if (!texture_ || colour == 0 || textureWidth_ == 0 || textureHeight_ == 0) return;
  sprite_.SetRect(static_cast<float>(left_), static_cast<float>(top_), static_cast<float>(left_ + usedWidth_),
                  static_cast<float>(top_ - usedHeight_));
  // The texture coordinates cover only the used part, e.g. 200 used of a 256-wide texture gives
  // 0.78125.
  sprite_.texRect = {0.0f, 0.0f, static_cast<float>(usedWidth_) / static_cast<float>(textureWidth_),
                     static_cast<float>(usedHeight_) / static_cast<float>(textureHeight_)};
  sprite_.SetColor(colour);
  if (transform == nullptr) {
    drawable_.Draw(sprite_, 0, 0);
    return;
  }
  Sprite moved;
  transform->Apply(moved, sprite_);
  drawable_.Draw(moved, 0, 0);
}

void TtfText::ReleaseGdi() { glyphs_->Release(); }
