/*
 * Manages the viewer's two font slots. LOGFONTA values are converted to and from FontFields, whose
 * text form is what gets stored. CreateDefaultFonts builds each slot's fallback from a fixed face
 * name and the matching default font. ReadFontSettings must run it first, because that fallback is
 * both the ini default for Font1 or Font2 and the value used when the stored text does not parse.
 * The parsed LOGFONT then becomes gFonts.
 */
#include "viewer/win32/Fonts.h"

#include <cstddef>
#include <cstring>

#include "viewer/FontText.h"
#include "viewer/ViewerSettings.h"

// These asserts are what make the memcpy conversions below valid: equal size and matching offsets.
// A FontFields change that moves a field breaks the build instead of silently garbling fonts.
static_assert(sizeof(FontFields) == sizeof(LOGFONTA), "FontFields mirrors LOGFONTA");
static_assert(offsetof(FontFields, italic) == offsetof(LOGFONTA, lfItalic), "FontFields mirrors LOGFONTA");
static_assert(offsetof(FontFields, faceName) == offsetof(LOGFONTA, lfFaceName), "FontFields mirrors LOGFONTA");

FontSlot gFontSlots[2];
FontHandle gFonts[2];
FontHandle gDefaultFonts[2];

namespace {

const char* const kSlotKeys[2] = {"Font1", "Font2"};
const char* const kSlotFaces[2] = {"ＭＳ Ｐゴシック", "ＭＳ ゴシック"};

LOGFONTA ToLogFont(const FontFields& fields) {
  LOGFONTA font;
  std::memcpy(&font, &fields, sizeof font);
  return font;
}

FontFields ToFields(const LOGFONTA& font) {
  FontFields fields;
  std::memcpy(static_cast<void*>(&fields), &font, sizeof fields);
  return fields;
}

}  // namespace

// Deletes the held font before taking the new one. Passing nullptr just empties the holder, which
// is how the destructor frees it.
void FontHandle::Reset(HFONT font) {
  if (font_) DeleteObject(font_);
  font_ = font;
}

std::string LogFontToText(const LOGFONTA& font) { return FontFieldsToText(ToFields(font)); }

bool LogFontFromText(const char* text, LOGFONTA& font) {
  FontFields fields;
  if (!FontFieldsFromText(text, fields)) return false;
  font = ToLogFont(fields);
  return true;
}

void CreateDefaultFonts() {
  for (int i = 0; i < 2; ++i) {
    gFontSlots[i].fallback = ToLogFont(DefaultFontFields(kSlotFaces[i]));
    gDefaultFonts[i].Reset(CreateFontIndirectA(&gFontSlots[i].fallback));
  }
}

void ReadFontSettings() {
  CreateDefaultFonts();
  for (int i = 0; i < 2; ++i) {
    FontSlot& slot = gFontSlots[i];
    std::string fallbackText = LogFontToText(slot.fallback);
    gViewerSettings->ReadText("System", kSlotKeys[i], slot.text, sizeof slot.text, fallbackText.c_str());
    // Only current falls back. slot.text keeps the unparsable text as it was read.
    if (!LogFontFromText(slot.text, slot.current)) slot.current = slot.fallback;
    gFonts[i].Reset(CreateFontIndirectA(&slot.current));
  }
}

int PointSizeFromHeight(HWND window, int height) {
  HDC dc = GetDC(window);
  int pixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(window, dc);
  // LOGFONT heights are usually negative pixel heights. For example, -16 at 96 dpi gives
  // MulDiv(-16, 72, 96) = -12, which is negated to 12 points.
  return -MulDiv(height, 72, pixelsPerInch);
}
