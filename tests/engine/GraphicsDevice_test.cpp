/*
 * Tests the engine's graphics device through the EngineTest fixture. It covers screen shake
 * offsets on the view rectangle, sprites taking the shaken view, the states set on a new headless
 * device, and recovery from a lost device. The shake tests call UpdateShake by hand and read View
 * after each call. The lost-device test drives whole frames through engine->Draw and counts the
 * resets, texture binds, draws and presents that the headless device records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Drawable.h"
#include "engine/GraphicsDevice.h"
#include "engine/Sprite.h"
#include "tests/support/EngineFixture.h"

// Found by argument lookup, so beside ViewRect.
bool operator==(const ViewRect& a, const ViewRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream& operator<<(std::ostream& out, const ViewRect& v) {
  return out << "(" << v.left << ", " << v.top << ", " << v.right << ", " << v.bottom << ")";
}

namespace {

// Element i is the view after i + 1 updates, so a run longer than the shake ends on the resting
// view (0, 480, 640, 0).
std::vector<ViewRect> ViewsOverUpdates(GraphicsDevice& device, int updates) {
  std::vector<ViewRect> views;
  for (int i = 0; i < updates; ++i) {
    device.UpdateShake();
    views.push_back(device.View());
  }
  return views;
}

TEST_F(EngineTest, AShakeMovesTheViewBySineAndCosineOfTheFramesLeft) {
  StartEngine();
  GraphicsDevice& device = *gGraphicsDevice;
  // With 2 frames left, dx = trunc(0.909 * 10) = 9 and dy = trunc(-0.416 * 20) = -8. Left and
  // right move by dx and top and bottom by dy, giving (9, 472, 649, -8); at 0 frames left cos is
  // 1, so dy is the full 20.
  device.StartShake(10, 20, 3);
  // Frames left 2, 1, 0: dx = trunc(sin(n) 10), dy = trunc(cos(n) 20).
  EXPECT_EQ(ViewsOverUpdates(device, 4),
            (std::vector<ViewRect>{{9, 472, 649, -8}, {8, 490, 648, 10}, {0, 500, 640, 20}, {0, 480, 640, 0}}));

  device.StartShake(10, 20, 5);
  device.UpdateShake();
  device.StartShake(-4, 6, 1);  // replaces the running shake
  // The replacing shake has one frame, so its only update has frames left 0: dx = trunc(0 * -4) =
  // 0 and dy = 6. The next update is already at rest, so none of the five-frame shake's remaining
  // frames survive.
  EXPECT_EQ(ViewsOverUpdates(device, 2), (std::vector<ViewRect>{{0, 486, 640, 6}, {0, 480, 640, 0}}));
}

TEST_F(EngineTest, SpritesBuiltDuringAShakeMoveWithTheView) {
  StartEngine();
  Sprite sprite(100, 200, 150, 100);
  gGraphicsDevice->StartShake(0, 20, 1);
  gGraphicsDevice->UpdateShake();  // view (0, 500, 640, 20)
  // The first vertex's y matches the view top minus 200: 500 - 200 = 300 while shaken and 480 -
  // 200 = 280 once the shake is over.
  EXPECT_FLOAT_EQ(sprite.BuildVertices()[0].y, 300.0f);
  gGraphicsDevice->UpdateShake();
  EXPECT_FLOAT_EQ(sprite.BuildVertices()[0].y, 280.0f);
}

TEST_F(EngineTest, ANewDeviceGetsTheCreationStates) {
  // With both flags off, the setup below reports 800 by 600 and no display format.
  StartEngine({/*smallScreen=*/false, /*colour32=*/false});
  HeadlessRenderDevice& device = Device();
  EXPECT_EQ(device.Setup().width, 800);
  EXPECT_EQ(device.Setup().height, 600);
  EXPECT_FALSE(device.Setup().displayFormat);
  EXPECT_EQ(device.RenderState(rs::kCullMode), rs::kCullNone);
  EXPECT_EQ(device.RenderState(rs::kZEnable), 0u);
  EXPECT_EQ(device.RenderState(rs::kLighting), 0u);
  EXPECT_EQ(device.RenderState(rs::kDitherEnable), 1u);
  EXPECT_EQ(device.RenderState(rs::kAlphaTestEnable), 1u);
  EXPECT_EQ(device.StageState(tss::kColorArg2), tss::kArgDiffuse);
  EXPECT_EQ(device.SamplerState(samp::kAddressU), samp::kWrap);
}

// A task that draws one full-screen sprite through its Drawable on every engine frame, so each
// engine->Draw issues one draw with whatever texture the test bound.
class QuadTask : public Task {
 public:
  QuadTask() : Task(1, 1) {}
  void Draw() override {
    Sprite sprite(0, 480, 640, 0);
    drawable.Draw(sprite, 0, 0);
  }
  Drawable drawable;
};

TEST_F(EngineTest, ALostDeviceIsResetOnceResettableWithItsStatesAndTextureBindingRenewed) {
  folder.Write("Img\\a.png", PngHeader(8, 8));
  StartEngine();
  QuadTask* task = new QuadTask;
  gTaskManager->Add(task);
  task->drawable.SetTexture(gTextureManager->Get("Img\\a.png"), 1, 0);
  // One frame gives the baseline of one bind and one draw that the reset must raise.
  engine->Draw();
  ASSERT_EQ(Device().TextureBinds(), 1);
  ASSERT_EQ(Device().Draws().size(), 1u);

  Device().LoseDevice();
  engine->Draw();  // the present fails; the device is not yet resettable
  EXPECT_EQ(Device().Resets(), 0);
  Device().AllowReset();
  engine->Draw();  // the present fails again; now the reset goes through
  EXPECT_EQ(Device().Resets(), 1);
  EXPECT_EQ(Device().RenderState(rs::kCullMode), rs::kCullNone);
  EXPECT_EQ(Device().RenderState(rs::kZEnable), 0u);

  // This frame presents normally: the two failed presents are not counted, so the total is this
  // frame plus the first one.
  engine->Draw();
  EXPECT_EQ(Device().TextureBinds(), 2);  // bound again after the reset
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(Device().Draws().at(0)), "Img\\a.png");
  EXPECT_EQ(Device().FramesPresented(), 2);
}

}  // namespace
