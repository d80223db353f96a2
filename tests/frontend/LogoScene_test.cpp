#include "frontend/LogoScene.h"

#include <gtest/gtest.h>

#include "engine/TextureManager.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

class LogoSceneTest : public FrontEndTest {
 protected:
  // One update of the scene and the input before it.
  void Step() {
    engine->Update();
    logo.Update();
  }
  // The alpha the logo is drawn with, or -1 when it is not drawn.
  int DrawnAlpha() {
    Device().BeginScene();
    logo.Draw();
    return Device().Draws().empty() ? -1 : static_cast<int>(Device().VerticesOf(Device().Draws()[0])[0].colour >> 24);
  }

  LogoScene logo;
};

TEST_F(LogoSceneTest, FadesInHoldsAndFadesOutOver240Frames) {
  const struct {
    int updates;  // in all
    int alpha;
  } samples[] = {{1, 0}, {2, 4}, {60, 250}, {61, 250}, {180, 250}, {181, 255}, {239, 8}, {240, -1}};
  int done = 0;
  for (const auto& sample : samples) {
    while (done < sample.updates) {
      EXPECT_EQ(0, logo.done) << done;
      Step();
      ++done;
    }
    EXPECT_EQ(sample.alpha, DrawnAlpha()) << "after update " << sample.updates;
  }
  EXPECT_EQ(0, logo.done);
  Step();
  EXPECT_EQ(1, logo.done);
  EXPECT_EQ(0u, gTextureManager->CachedCount());
}

TEST_F(LogoSceneTest, OkOnTheFirstFrameEndsItUndrawnAndKeepsTheCache) {
  HeadlessInputDevices::Current()->SetKey(kKeyZ, true);
  Step();
  EXPECT_EQ(1, logo.done);
  EXPECT_EQ(1u, gTextureManager->CachedCount());
}

}  // namespace
