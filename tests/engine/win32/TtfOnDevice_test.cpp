// Japanese TrueType text drawn through the real device (Direct3D 9 under
// Wine): two lines of "ＭＳ ゴシック" shaded top to bottom with a dark
// outline, read back from the back buffer.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/CaptureBitmap.h"
#include "engine/TtfText.h"

namespace {

// Draws the text over the black screen.
class TextTask : public Task {
 public:
  TextTask() : Task(1, 1) {
    text.SetRect(30, 90, 610, 30);
    text.SetFont(25, 400, "ＭＳ ゴシック");
    text.SetColors(0xFFC0C0FF, 0xFF8080FF, 0xFF111111);
    text.Render("上下で選んで、決定ボタンで始めます。\nキャンセルボタンで「Exit」へ。");
  }
  void Draw() override { text.Draw(0xFFFFFFFF, nullptr); }
  TtfText text;
};

bool Near(int a, int b, int tolerance) { return std::abs(a - b) <= tolerance; }

TEST(TtfOnDevice, TwoJapaneseLinesShowTheirGradientAndOutline) {
  App app;
  ASSERT_TRUE(app.Init(false, GetModuleHandleA(nullptr), SW_HIDE, true, true));
  gTaskManager->Add(new TextTask);
  app.Draw();
  SurfaceCopy copy;
  ASSERT_TRUE(gGraphicsDevice->Device().CopyBackBuffer(copy));
  const std::vector<std::uint8_t> bmp = BuildCaptureBitmap(copy, 0, 0, false);
  const int rowBytes = (copy.width * 3 + 3) & ~3;
  // The text's rectangle: view x 30-610, y 30-90, i.e. rows 390-450 from the top.
  int shaded = 0, outline = 0;
  for (int y = 390; y < 450; ++y) {
    for (int x = 30; x < 610; ++x) {
      const std::uint8_t* bgr = bmp.data() + 54 + (copy.height - 1 - y) * rowBytes + x * 3;
      const int b = bgr[0], g = bgr[1], r = bgr[2];
      if (Near(b, 255, 5) && Near(r, g, 5) && r >= 0x80 - 5 && r <= 0xC0 + 5) ++shaded;
      if (Near(r, 0x11, 8) && Near(g, 0x11, 8) && Near(b, 0x11, 8)) ++outline;
    }
  }
  EXPECT_GT(shaded, 300);
  EXPECT_GT(outline, 100);
}

}  // namespace
