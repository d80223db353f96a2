#pragma once
// The viewer's two font slots: 1 the main window (tabs, lists, buttons, path
// box), 2 the text info panes. Each has a current and a default LOGFONT and
// the text kept under System Font1 / Font2 in the ini file.
#include <windows.h>

#include <string>

#include "viewer/util/PathText.h"

// Owner of one HFONT, deleted when replaced or destroyed.
class FontHandle {
 public:
  FontHandle() = default;
  FontHandle(const FontHandle&) = delete;
  FontHandle& operator=(const FontHandle&) = delete;
  ~FontHandle() { Reset(nullptr); }
  void Reset(HFONT font);
  HFONT Get() const { return font_; }

 private:
  HFONT font_ = nullptr;
};

struct FontSlot {
  LOGFONTA current;
  LOGFONTA fallback;
  char text[kMaxPath];
};

extern FontSlot gFontSlots[2];
extern FontHandle gFonts[2];
extern FontHandle gDefaultFonts[2];

std::string LogFontToText(const LOGFONTA& font);
// False, with font unchanged, for a text that is not a valid font text.
bool LogFontFromText(const char* text, LOGFONTA& font);

// Fills both slots' default LOGFONTs and makes gDefaultFonts.
void CreateDefaultFonts();
// Start-up, after the Update keys: the default fonts, then Font1 and Font2
// read through gViewerSettings; a slot whose text does not parse uses its
// default (the text is kept and written back as it was); gFonts made.
void ReadFontSettings();
// A font height in pixels as points on the window's screen.
int PointSizeFromHeight(HWND window, int height);
