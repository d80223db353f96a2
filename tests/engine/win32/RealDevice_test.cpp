// The engine on the real Win32 platform (Direct3D 9 under Wine on the test
// machine), where the headless engine cannot tell: what a present leaves in
// the back buffer, and what the colour and blend modes make of pictures.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/CaptureBitmap.h"
#include "engine/Drawable.h"
#include "engine/PathRules.h"
#include "engine/Sprite.h"
#include "tests/engine/StandInScene.h"

namespace {

namespace fs = std::filesystem;

// Covers the screen with one colour: no texture, colour mode 2 (the vertex
// colour), opaque.
class FillTask : public Task {
 public:
  FillTask() : Task(1, 1) {}
  void Draw() override {
    Sprite sprite(0, 480, 640, 0);
    sprite.SetColor(colour);
    drawable_.Draw(sprite, 2, 2);
  }
  std::uint32_t colour = 0;

 private:
  Drawable drawable_;
};

struct Rgb {
  int r, g, b;
};

// Per colour mode (row) and blend mode (column): green at alpha 128 over red.
const Rgb kBoard[3][3] = {
    {{127, 128, 0}, {255, 128, 0}, {0, 255, 0}},
    {{0, 255, 0}, {255, 255, 0}, {0, 255, 0}},
    {{255, 128, 128}, {255, 128, 128}, {255, 255, 255}},
};
constexpr Rgb kRed = {255, 0, 0};

class RealDeviceTest : public ::testing::Test {
 protected:
  RealDeviceTest() : previous_(fs::current_path()), previousBase_(gBaseDirectory) {
    folder_ = fs::temp_directory_path() / ("qdv-device-" + std::to_string(GetCurrentProcessId()));
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  ~RealDeviceTest() override {
    SetBaseDirectory(previousBase_);
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

 private:
  fs::path previous_;
  std::string previousBase_;
  fs::path folder_;
};

TEST_F(RealDeviceTest, BetweenFramesTheBackBufferHoldsTheFrameLastShown) {
  const struct {
    bool colour32;
    PixelFormat format;
  } cases[] = {{true, PixelFormat::kX8R8G8B8}, {false, PixelFormat::kR5G6B5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour32);
    App app;
    ASSERT_TRUE(app.Init(false, GetModuleHandleA(nullptr), SW_HIDE, true, c.colour32));
    FillTask* fill = gTaskManager->Add(new FillTask).Get();
    fill->colour = 0xFF00FF00;  // green, then blue
    app.Draw();
    fill->colour = 0xFF0000FF;
    app.Draw();

    SurfaceCopy copy;
    ASSERT_TRUE(gGraphicsDevice->Device().CopyBackBuffer(copy));
    EXPECT_EQ(copy.width, 640);
    EXPECT_EQ(copy.height, 480);
    if (c.colour32)
      EXPECT_TRUE(copy.format == PixelFormat::kX8R8G8B8 || copy.format == PixelFormat::kA8R8G8B8);
    else
      EXPECT_EQ(copy.format, c.format);
    std::vector<std::uint8_t> bmp = BuildCaptureBitmap(copy, 0, 0, false);
    for (std::size_t pixel : {std::size_t{0}, std::size_t{640 * 240 + 320}, std::size_t{640 * 480 - 1}}) {
      const std::uint8_t* bgr = bmp.data() + 54 + pixel * 3;
      EXPECT_EQ(bgr[0], 255) << pixel;
      EXPECT_EQ(bgr[1], 0) << pixel;
      EXPECT_EQ(bgr[2], 0) << pixel;
    }
    EXPECT_NE(gTextureManager->CaptureScreen(0, 20, true)->Get(), nullptr);
  }
}

// The drawing check on the real device: each cell of the stand-in scene's
// board, an opaque red square half covered by a half-transparent green
// picture drawn in one colour mode and one blend mode, at both window sizes,
// in 32-bit and 16-bit colour.
TEST_F(RealDeviceTest, TheDrawingCheckShowsEveryModeAtBothSizesAndDepths) {
  SetBaseDirectory(QDV_STANDIN_DATA);  // the scene's files, made by the data generator from its table
  const struct {
    bool smallScreen;
    bool colour32;
    int tolerance;
  } cases[] = {{true, true, 3}, {false, false, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.smallScreen ? "640 x 480, 32-bit" : "800 x 600, 16-bit");
    App app;
    ASSERT_TRUE(app.Init(false, GetModuleHandleA(nullptr), SW_HIDE, c.smallScreen, c.colour32));
    gTaskManager->Add(new StandInScene);
    app.Update();  // the scene loads its pictures
    app.Draw();

    SurfaceCopy copy;
    ASSERT_TRUE(gGraphicsDevice->Device().CopyBackBuffer(copy));
    const float scale = c.smallScreen ? 1.0f : 1.25f;
    ASSERT_EQ(copy.width, static_cast<int>(640 * scale));
    const std::vector<std::uint8_t> bmp = BuildCaptureBitmap(copy, 0, 0, false);
    auto expect = [&](float viewX, float viewY, const Rgb& colour) {
      const int x = static_cast<int>(viewX * scale);
      const int y = static_cast<int>((480 - viewY) * scale);
      // Bottom-up rows of three bytes a pixel, blue first, padded to 4 bytes.
      const int rowBytes = (copy.width * 3 + 3) & ~3;
      const std::uint8_t* bgr = bmp.data() + 54 + (copy.height - 1 - y) * rowBytes + x * 3;
      EXPECT_LE(std::abs(bgr[2] - colour.r), c.tolerance) << viewX << ", " << viewY;
      EXPECT_LE(std::abs(bgr[1] - colour.g), c.tolerance) << viewX << ", " << viewY;
      EXPECT_LE(std::abs(bgr[0] - colour.b), c.tolerance) << viewX << ", " << viewY;
    };
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const float top = static_cast<float>(StandInScene::kBoardTop - row * StandInScene::kCellPitch);
        const float left = static_cast<float>(StandInScene::kBoardLeft + column * StandInScene::kCellPitch);
        const float y = top - StandInScene::kCellSize / 2;
        expect(left + 20, y, kRed);
        expect(left + 60, y, kBoard[row][column]);
      }
    }
  }
}

}  // namespace
