// The engine on the real Win32 platform (Direct3D 9 under Wine on the test
// machine), where the headless engine cannot tell: what a present leaves in
// the back buffer.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/App.h"
#include "engine/CaptureBitmap.h"
#include "engine/Drawable.h"
#include "engine/Sprite.h"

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

class RealDeviceTest : public ::testing::Test {
 protected:
  RealDeviceTest() : previous_(fs::current_path()) {
    folder_ = fs::temp_directory_path() / ("qdv-device-" + std::to_string(GetCurrentProcessId()));
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  ~RealDeviceTest() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

 private:
  fs::path previous_;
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

}  // namespace
