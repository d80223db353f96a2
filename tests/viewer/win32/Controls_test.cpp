// Control helpers, the tab control, the overwrite question and the fonts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/support/win32/DialogScript.h"
#include "tests/support/win32/HostWindow.h"
#include "viewer/ViewerSettings.h"
#include "viewer/win32/CommonDialogs.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/Fonts.h"
#include "viewer/win32/TabControl.h"

namespace {

// Answers the message box captioned caption with the button id, keeping its
// text.
DialogScript::Step BoxAnswer(const char* caption, int button, std::string& text) {
  // The answer captures text by reference, so text must outlive the script.
  return {caption, [button, &text](HWND box) {
            text = DialogScript::BoxText(box);
            DialogScript::Press(box, button);
          }};
}

// From 200, a page moves 128 either way (72 and 328). Thumb requests take the position from the
// high word. Line and end requests leave 200 unchanged.
TEST(Controls, ScrollSteps) {
  struct Case {
    WPARAM request;
    int position;
  };
  const Case cases[] = {
      {SB_PAGEUP, 72},
      {SB_PAGEDOWN, 328},
      {MAKEWPARAM(SB_THUMBTRACK, 77), 77},
      {MAKEWPARAM(SB_THUMBPOSITION, 9), 9},
      {SB_LINEDOWN, 200},
      {SB_LINEUP, 200},
      {SB_ENDSCROLL, 200},
  };
  for (const Case& c : cases) EXPECT_EQ(StepScrollPosition(200, c.request), c.position) << c.request;
}

TEST(Controls, NumbersChecksAndToolTips) {
  HostWindow host;
  HWND edit = host.AddChild("EDIT", 0, 10);
  SetWindowInt(edit, -42);
  EXPECT_EQ(GetWindowInt(edit), -42);
  SetWindowTextA(edit, "  7 items");
  // GetWindowInt skips leading spaces and reads the number before other text; text with no leading
  // digits gives 0.
  EXPECT_EQ(GetWindowInt(edit), 7);
  SetWindowTextA(edit, "none");
  EXPECT_EQ(GetWindowInt(edit), 0);

  HWND check = host.AddChild("BUTTON", BS_AUTOCHECKBOX, 11);
  SetButtonChecked(check, true);
  EXPECT_TRUE(IsButtonChecked(check));
  SetButtonChecked(check, false);
  EXPECT_FALSE(IsButtonChecked(check));

  // Tool lists end at an entry whose id is -1. An empty list still creates a tooltip window, with
  // no tools.
  const ToolTipEntry none[] = {{-1, nullptr}};
  HWND empty = CreateToolTips(host.Window(), GetModuleHandleA(nullptr), none);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(SendMessageA(empty, TTM_GETTOOLCOUNT, 0, 0), 0);
  const ToolTipEntry two[] = {{10, "数値"}, {11, "チェック"}, {-1, nullptr}};
  HWND tips = CreateToolTips(host.Window(), GetModuleHandleA(nullptr), two);
  EXPECT_EQ(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 2);
}

TEST(Controls, TabControl) {
  HostWindow host;
  TabControl tabs;
  HWND window = host.AddChild(WC_TABCONTROLA, 0, 1003);
  tabs.Attach(window);
  // Inserting at -1 appends and returns the new index; inserting at 0 returns 0 and pushes the
  // others along.
  EXPECT_EQ(tabs.Insert("a", -1), 0);
  EXPECT_EQ(tabs.Insert("b", -1), 1);
  EXPECT_EQ(tabs.Insert("first", 0), 0);
  EXPECT_EQ(tabs.Count(), 3);
  tabs.Select(2);
  EXPECT_EQ(tabs.Selection(), 2);
  tabs.Delete(0);
  EXPECT_EQ(tabs.Count(), 2);
  tabs.SetMultiLine(true);
  tabs.SetButtons(true);
  // Both style bits are set directly on the control's window style.
  EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & (TCS_MULTILINE | TCS_BUTTONS), TCS_MULTILINE | TCS_BUTTONS);
  tabs.SetMultiLine(false);
  EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & TCS_MULTILINE, 0);
  TabControl again;
  again.Attach(window);  // attaching empties the control
  EXPECT_EQ(again.Count(), 0);
}

TEST(Controls, OverwriteIsAskedOnlyForFilesWithBytes) {
  TempFolder folder;
  std::string empty = folder.Write("empty.csv", "");
  std::string full = folder.Write("full.csv", "x");
  // An empty file or a missing path is answered true without showing any box.
  EXPECT_TRUE(ConfirmOverwrite(nullptr, empty.c_str()));
  EXPECT_TRUE(ConfirmOverwrite(nullptr, (folder / "new.csv").c_str()));
  // Each box takes Wine about two seconds: one is enough.
  std::string text;
  DialogScript script({BoxAnswer("上書き確認", IDNO, text)});
  EXPECT_FALSE(ConfirmOverwrite(nullptr, full.c_str()));
  // Done confirms the scripted box appeared and was answered; IDNO makes the answer false.
  EXPECT_TRUE(script.Done());
  EXPECT_NE(text.find(full), std::string::npos) << text;
  EXPECT_NE(text.find("このファイルは既に存在しますが上書きしますか？"), std::string::npos);
}

TEST(Controls, ErrorBoxAnswersFalse) {
  std::string text;
  DialogScript script({BoxAnswer("エラー", IDOK, text)});
  // ViewerErrorBox shows its text as the box text and answers false once OK is pressed.
  EXPECT_FALSE(ViewerErrorBox("ウィンドウの作成に失敗しました"));
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(text, "ウィンドウの作成に失敗しました");
}

TEST(Fonts, AnInvalidFontTextFallsBackAndIsWrittenBackAsItWas) {
  TempFolder folder;
  // Font1 has thirteen fields and no face name, so it is not a usable font text.
  std::string ini = folder.Write("zorve.ini", "[System]\r\nFont1=-12,0,0,0,400,0,0,0,128,3,2,1,49\r\n");
  {
    ViewerSettings settings(ini.c_str(), true);
    ReadFontSettings();
    // The invalid text leaves slot 0's current font equal to its fallback, byte for byte.
    EXPECT_EQ(std::memcmp(&gFontSlots[0].current, &gFontSlots[0].fallback, sizeof(LOGFONTA)), 0);
    EXPECT_STREQ(gFontSlots[0].current.lfFaceName, "ＭＳ Ｐゴシック");
    EXPECT_STREQ(gFontSlots[1].current.lfFaceName, "ＭＳ ゴシック");
    EXPECT_NE(gFonts[0].Get(), nullptr);
    EXPECT_NE(gDefaultFonts[1].Get(), nullptr);
    // Flushing writes the settings back before the file is read again below.
    settings.Flush();
  }
  IniFile file;
  file.SetPath(ini.c_str(), true);
  char text[512];
  file.GetText("System", "Font1", text, sizeof text, "");
  // The invalid Font1 text is written back unchanged, while Font2 is written in full with its face
  // name.
  EXPECT_STREQ(text, "-12,0,0,0,400,0,0,0,128,3,2,1,49");
  file.GetText("System", "Font2", text, sizeof text, "");
  EXPECT_STREQ(text, "-12,0,0,0,400,0,0,0,128,3,2,1,49,ＭＳ ゴシック");
  // A height of -16 converts to 16 * 72 / dpi points, so 12 at 96 dpi.
  EXPECT_EQ(PointSizeFromHeight(nullptr, -16), 16 * 72 / GetDeviceCaps(GetDC(nullptr), LOGPIXELSY));
}

}  // namespace
