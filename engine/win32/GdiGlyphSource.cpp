// The product's glyph shapes: a GDI font in a memory device context, read
// with GetGlyphOutlineA in 65 grey levels.
#include <windows.h>

#include "engine/GlyphSource.h"

namespace {

// SelectFont must succeed before Metrics or Glyph can return anything but empty metrics or false.
class GdiGlyphSource : public GlyphSource {
 public:
  ~GdiGlyphSource() override { Release(); }

  bool SelectFont(int height, int weight, const std::string& face) override {
    // Frees any previous device context and font first, so SelectFont can be called again.
    Release();
    context_ = CreateCompatibleDC(nullptr);
    // A width of 0 lets GDI choose it from the height; the font asks for the Shift-JIS character
    // set and a fixed pitch.
    font_ = CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_TT_PRECIS,
                        CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_MODERN, face.c_str());
    // If only one of the two was created, it is kept until the next Release.
    if (context_ == nullptr || font_ == nullptr) return false;
    SelectObject(context_, font_);
    return true;
  }

  void Release() override {
    if (context_ != nullptr) DeleteDC(context_);
    if (font_ != nullptr) DeleteObject(font_);
    context_ = nullptr;
    font_ = nullptr;
  }

  FontMetrics Metrics() override {
    TEXTMETRICA metrics = {};
    if (context_ == nullptr || !GetTextMetricsA(context_, &metrics)) return FontMetrics{};
    return FontMetrics{static_cast<int>(metrics.tmHeight), static_cast<int>(metrics.tmAscent)};
  }

  bool Glyph(unsigned code, GlyphImage& glyph) override {
    // Each MAT2 entry is a FIXED {fraction, value}, so {0, 1} is 1.0 and this is the identity
    // transform.
    static const MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS metrics = {};
    if (context_ == nullptr) return false;
    // The first call, with no buffer, only returns the bitmap size that is needed.
    DWORD size = GetGlyphOutlineA(context_, code, GGO_GRAY8_BITMAP, &metrics, 0, nullptr, &kIdentity);
    if (size == GDI_ERROR) return false;
    glyph.width = static_cast<int>(metrics.gmBlackBoxX);
    glyph.height = static_cast<int>(metrics.gmBlackBoxY);
    glyph.originX = metrics.gmptGlyphOrigin.x;
    glyph.originY = metrics.gmptGlyphOrigin.y;
    glyph.advance = metrics.gmCellIncX;
    glyph.levels.clear();
    if (size == 0) return true;  // a blank: it only moves the pen
    bits_.resize(size);
    if (GetGlyphOutlineA(context_, code, GGO_GRAY8_BITMAP, &metrics, size, bits_.data(), &kIdentity) == GDI_ERROR)
      return false;
    // GDI pads each row to a multiple of 4 bytes.
    const std::size_t pitch = (metrics.gmBlackBoxX + 3) & ~3u;
    // Rejects bitmaps whose padded rows would not fit. For example, width 10 gives pitch 12, and
    // height 20 then needs 240 bytes.
    if (pitch * metrics.gmBlackBoxY > size) return false;
    glyph.levels.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y)
      for (int x = 0; x < glyph.width; ++x)
        glyph.levels[static_cast<std::size_t>(y) * glyph.width + x] = bits_[y * pitch + x];
    return true;
  }

 private:
  HDC context_ = nullptr;
  HFONT font_ = nullptr;
  std::vector<std::uint8_t> bits_;
};

}  // namespace

std::unique_ptr<GlyphSource> CreateGlyphSource() { return std::make_unique<GdiGlyphSource>(); }
